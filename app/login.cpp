#include "login.h"

#include "app/main_window.h"
#include "app/settings.h"
#include "data/datamodule.h"
#include "shopfloor/journal.h"

TForm23::TForm23(Forms& f) : Form(f, QStringLiteral("Авторизация")) {
    // Whoever ends the program (a lost connection the user gives up on) ends it here.
    f.endProgram = [this] { endProgram(); };
}

void TForm23::setDeployment(const Deployment& d) {
    deployment = d;
    password = d.accessCode;
}

void TForm23::endProgram() {
    programEnded = true;
    if (endProgramHook) endProgramHook();
}

bool TForm23::versionCheck() {
    auto& main = forms.get<TForm1>();
    main.buildDate = build.date;
    main.buildTime = build.time;

    DataSet& ver = dm().ver;
    ver.close();
    ver.open();
    ver.first();
    const bool noRow = ver.isEmpty();
    int d = noRow ? 0 : int(ver.asInt(QStringLiteral("d")));
    int t = noRow ? 0 : int(ver.asInt(QStringLiteral("t")));
    // Without a stored delimiter the point stays: an empty one would turn "12,5" into 125.
    const QString delim = noRow ? QString() : ver.text(QStringLiteral("delim"));
    if (!delim.isEmpty() && delim != QLatin1String(".")) {
        // It goes unquoted into every decimal the program writes, where only a point is a decimal
        // point: a comma would make two values of one, anything else corrupts them or changes the
        // statements.
        ver.close();
        ui().message(delimiterRefusedMessage(delim), QStringLiteral("Ошибка"), Icon::Error);
        endProgram();
        return false;
    }
    dm().delimiter = delim.isEmpty() ? QStringLiteral(".") : delim;

    // Logins only read ver: the built-in account (at start-up) and the administrators register a
    // newer build through the server's function, which keeps an older stamp from overwriting a
    // newer one registered meanwhile. Any other login just compares.
    if (build.newerThan(d, t) && mayRegisterBuild()) {
        DataSet stamp(dm().ADO_DB, QStringLiteral("register_build"),
                      QStringLiteral("select public.register_build(:d, :t)::int as registered"));
        stamp.setParam(QStringLiteral("d"), build.date);
        stamp.setParam(QStringLiteral("t"), build.time);
        stamp.open();
        stamp.close();
        ver.close();
        ver.open();
        ver.first();
        d = int(ver.asInt(QStringLiteral("d")));
        t = int(ver.asInt(QStringLiteral("t")));
    }
    ver.close();

    if (build.olderThan(d, t)) {
        closeTimerOn = true;
        if (closeTimerHook) closeTimerHook();
        ui().message(kVersionMismatch, QStringLiteral("Ошибка"), Icon::Error);
        endProgram();
        return false;
    }
    return true;
}

void TForm23::onActivate() {
    if (programEnded) return;
    if (!versionCheck()) return;
    Caption = QStringLiteral("Авторизация (build: %1.%2)").arg(build.date).arg(build.time);
    serverText = serverLine(target);
    if (themes) {
        themeNames = themes->available();
        theme = themes->active();
    }
}

void TForm23::onThemeChosen(const QString& name) {
    if (!themes || name.isEmpty()) return;
    if (!themes->apply(name)) {
        ui().error(unknownThemeMessage(name));
        return;
    }
    theme = name;
    const QString error = writeTheme(settingsPath, name);
    if (!error.isEmpty()) ui().error(error);
}

void TForm23::onLogin() {
    auto& journal = forms.get<TForm45>();
    auto& main = forms.get<TForm1>();
    journal.shift = 1;
    journal.login = login.trimmed();
    journal.password = password.trimmed();
    if (!deployment.accessCode.isEmpty() && journal.password == deployment.accessCode) {
        journal.login = kBuiltInLogin;
        journal.password = deployment.builtInPassword;
    }

    dm().disconnect();
    main.Caption = mainWindowCaption(target);
    try {
        dm().connect(odbcConnectionString(connectionString(target, journal.login, journal.password)));
    } catch (const DbError&) {
        ui().message(connectionFailureMessage(target), QStringLiteral("Ошибка"), Icon::Error);
        endProgram();
        return;
    }

    const Rights rights = rightsFor(loginRole(journal.login));
    journal.addRight = rights.journalAdd;
    journal.controlsEnabled = rights.journalControls;
    main.referencesEnabled = rights.references;
    for (int kind = 1; kind <= 4; ++kind) dm().smena(kind).setParam(QStringLiteral("OK"), QStringLiteral("ta"));

    if (hideHook) hideHook();
    ui().showModal(main);
    close();
    endProgram();
}

bool TForm23::mayRegisterBuild() {
    DataSet right(dm().ADO_DB, QStringLiteral("may_register"),
                  QStringLiteral("select coalesce(has_function_privilege(to_regprocedure('public.register_build(integer,integer)'), "
                                 "'EXECUTE'), false)::int as may_register"));
    right.open();
    const bool may = right.asInt(QStringLiteral("may_register")) == 1;
    right.close();
    return may;
}

void TForm23::onCancel() {
    close();
    endProgram();
}

QString delimiterRefusedMessage(const QString& stored) {
    return QStringLiteral("В таблице ver записан недопустимый разделитель дробной части «%1»: допустима только "
                          "точка «.». Работа с этой базой данных невозможна, обратитесь к администратору.")
        .arg(stored);
}
