#pragma once
// Where the program connects and what a login may do: the command line, both forms of the
// connection string, the built-in account and the login roles.
#include <QString>
#include <QStringList>

// The built-in account serves the version check before anybody has logged in; the access code typed
// as the password switches a login to it.
inline const QString kBuiltInLogin = QStringLiteral("sys");
inline const QString kDefaultDataSource = QStringLiteral("qor_erp_dev");

// What each site sets for itself rather than every copy of the program carrying it: the built-in
// account's password and the access code. Read from the deployment's configuration file.
struct Deployment {
    QString builtInPassword;
    QString accessCode;
};

// $QOR_ERP_CONFIG when set, otherwise /etc/qor-erp/qor-erp.conf.
QString deploymentConfigPath();

struct DeploymentRead {
    Deployment deployment;
    QString error;  // set when the file is missing or incomplete: the program does not start
};
// The file holds "key=value" lines (`builtin_password`, `access_code`); blank lines and lines that
// start with '#' are skipped; a value is what follows the first '=', without surrounding blanks.
DeploymentRead readDeployment(const QString& path);

// The connection the data module opens at start-up.
QString startupConnectionString(const Deployment& deployment);

struct ConnectionTarget {
    QString dataSource;  // data-source form
    QString server, database;
    // The driver form is used only when both are given.
    bool serverForm() const { return !server.isEmpty() && !database.isEmpty(); }
};

// From the program's arguments (without the program name): none, a data source, or a server and a
// database (further arguments are ignored).
ConnectionTarget targetFromArguments(const QStringList& arguments);

// The connection string of a login: the data-source form ("Provider=MSDASQL.1;...") or the driver form
// with the fixed options and port 5432.
QString connectionString(const ConnectionTarget& target, const QString& login, const QString& password);

// The ODBC string the data module opens for a connection string of either form. The data-source
// form becomes DSN, UID and PWD followed by the driver options of the driver form: options in the
// string override those the data source was registered with, so a data source set up otherwise
// still gives whole texts and booleans as 1/0.
QString odbcConnectionString(const QString& connection);

// "QOR.ERP (сервер: ..., БД: ...)" or "QOR.ERP (Data Source: ...)".
QString mainWindowCaption(const ConnectionTarget& target);
// The login window's server line: "Сервер: ..., БД: ..." or empty.
QString serverLine(const ConnectionTarget& target);
// Shown when the login cannot connect.
QString connectionFailureMessage(const ConnectionTarget& target);

enum class LoginRole { Acceptor, Economist, Other };

// Fixed lists, compared exactly (case matters).
LoginRole loginRole(const QString& login);

struct Rights {
    bool journalAdd = true;       // the journal's "Добавить"
    bool journalControls = true;  // shift choices, "Выходной", "Обновить", date picker and grid
    bool references = true;       // the main menu "Справочники"
    bool operator==(const Rights&) const = default;
};
Rights rightsFor(LoginRole role);
