/*
 * Turns the site's configuration file, the command line and a login into what the program needs to
 * reach its database. The file gives the built-in account's password and the access code. The
 * arguments give a target in the data-source or the driver form. The target, login and password
 * give a connection string, which odbcConnectionString turns into the string the data module
 * opens. The same target also yields the window caption, the login window's server line and the
 * failure text, and a login name picks a fixed set of rights.
 */
#include "session.h"

#include <QDir>
#include <QFile>

#include "data/connection.h"

namespace {

// The driver options both forms connect with (the driver form's pieces after SSLmode).
const QString kDriverOptions = QStringLiteral(
    "ReadOnly=0;Protocol=7.4;FakeOidIndex=0;ShowOidColumn=0;RowVersioning=0;ShowSystemTables=0;Fetch=100;"
    "UnknownSizes=0;MaxVarcharSize=255;MaxLongVarcharSize=8190;Debug=0;CommLog=0;UseDeclareFetch=0;"
    "TextAsLongVarchar=1;UnknownsAsLongVarchar=0;BoolsAsChar=1;Parse=0;ExtraSysTablePrefixes=;LFConversion=1;"
    "UpdatableCursors=1;TrueIsMinus1=0;BI=0;ByteaAsLongVarBinary=1;UseServerSidePrepare=1;LowerCaseIdentifier=0;"
    "D6=-101;OptionalErrors=0;XaOpt=1");

}  // namespace

QString deploymentConfigPath() {
    const QString set = qEnvironmentVariable("QOR_ERP_CONFIG");
    return set.isEmpty() ? QStringLiteral("/etc/qor-erp/qor-erp.conf") : set;
}

DeploymentRead readDeployment(const QString& path) {
    DeploymentRead r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("Не удалось прочитать файл настройки \"%1\" (%2). В нём задаются пароль встроенной "
                                 "учётной записи и код доступа; путь к нему можно задать переменной QOR_ERP_CONFIG.")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return r;
    }
    // Splitting on '\n' and dropping every '\r' accepts both LF and CR LF files; the value keeps
    // any later '=' or '#', so "builtin_password=a=b#c" reads as a=b#c.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without '=' is a key with an empty value, so a bare key name clears that setting;
        // a key met twice keeps its last value.
        const QString key = eq < 0 ? trimmed : line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        if (key == QLatin1String("builtin_password")) r.deployment.builtInPassword = value;
        else if (key == QLatin1String("access_code")) r.deployment.accessCode = value;
    }
    // Checked only after the whole file is read, so a missing key, an empty value and a value of
    // blanks all count as unset and are reported together in one message.
    QStringList missing;
    if (r.deployment.builtInPassword.isEmpty()) missing << QStringLiteral("builtin_password");
    if (r.deployment.accessCode.isEmpty()) missing << QStringLiteral("access_code");
    if (!missing.isEmpty())
        r.error = QStringLiteral("В файле настройки \"%1\" не задано: %2.")
                      .arg(QDir::toNativeSeparators(path), missing.join(QStringLiteral(", ")));
    return r;
}

// The password goes in unbraced here; odbcConnectionString braces it later, so "se;cr=et" ends up
// as PWD={se;cr=et}.
QString startupConnectionString(const Deployment& deployment) {
    return QStringLiteral("Provider=MSDASQL.1;Password=") + deployment.builtInPassword +
           QStringLiteral(";Persist Security Info=True;User ID=sys;Data Source=") + kDefaultDataSource;
}

ConnectionTarget targetFromArguments(const QStringList& arguments) {
    ConnectionTarget t;
    if (arguments.isEmpty()) {
        t.dataSource = kDefaultDataSource;
    } else if (arguments.size() == 1) {
        t.dataSource = arguments[0];
    } else {
        // Only server and database are filled, so if either is empty serverForm is false and the
        // data-source form is used with an empty data source: {"", "qor"} gives "Data Source=".
        t.server = arguments[0];
        t.database = arguments[1];
    }
    return t;
}

QString connectionString(const ConnectionTarget& target, const QString& login, const QString& password) {
    if (!target.serverForm())
        return QStringLiteral("Provider=MSDASQL.1;Password=") + password +
               QStringLiteral(";Persist Security Info=True;User ID=") + login + QStringLiteral(";Data Source=") +
               target.dataSource;
    // Typed values are braced when they hold ';', '{', '}' or '=', so a password cannot add options.
    return QStringLiteral("DRIVER={PostgreSQL UNICODE};DATABASE=") + odbcValue(target.database) +
           QStringLiteral(";SERVER=") + odbcValue(target.server) + QStringLiteral(";PORT=5432;UID=") +
           odbcValue(login) + QStringLiteral(";PWD=") + odbcValue(password) + QStringLiteral(";SSLmode=allow;") +
           kDriverOptions;
}

QString odbcConnectionString(const QString& connection) {
    const QString odbc = odbcFromProviderString(connection);
    // Otherwise the ';' joins the DSN, UID and PWD part to the shared options, as in
    // "DSN=plant;UID=econom;PWD={p;w};ReadOnly=0;...".
    if (odbc == connection) return connection;  // the driver form has its options already
    return odbc + QLatin1Char(';') + kDriverOptions;
}

QString mainWindowCaption(const ConnectionTarget& target) {
    if (target.serverForm())
        return QStringLiteral("QOR.ERP (сервер: %1, БД: %2)").arg(target.server, target.database);
    return QStringLiteral("QOR.ERP (Data Source: %1)").arg(target.dataSource);
}

QString serverLine(const ConnectionTarget& target) {
    if (!target.serverForm()) return QString();
    return QStringLiteral("Сервер: %1, БД: %2").arg(target.server, target.database);
}

QString connectionFailureMessage(const ConnectionTarget& target) {
    if (target.serverForm())
        return QStringLiteral("Подключение к БД отсутсвует (сервер: %1, БД: %2)").arg(target.server, target.database);
    return QStringLiteral("Подключение к БД отсутсвует (Data Source: %1)").arg(target.dataSource);
}

LoginRole loginRole(const QString& login) {
    if (login == QLatin1String("kontroler1") || login == QLatin1String("kontroler2") ||
        login == QLatin1String("kontroler3"))
        return LoginRole::Acceptor;
    if (login == QLatin1String("econom")) return LoginRole::Economist;
    return LoginRole::Other;
}

// Rights start all true and each role only clears fields: acceptors keep journalControls, the
// economist loses all three, and every other login keeps everything.
Rights rightsFor(LoginRole role) {
    Rights r;
    switch (role) {
    case LoginRole::Acceptor:
        r.journalAdd = false;
        r.references = false;
        break;
    case LoginRole::Economist:
        r.journalAdd = false;
        r.journalControls = false;
        r.references = false;
        break;
    case LoginRole::Other:
        break;
    }
    return r;
}
