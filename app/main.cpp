// QOR.ERP: start-up.
//   qor-erp                    the ODBC data source qor_erp_dev
//   qor-erp DSN                the ODBC data source DSN
//   qor-erp SERVER DATABASE    PostgreSQL on SERVER:5432
//   qor-erp --tour DIR         one picture per window into DIR, offscreen, then end
#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <clocale>
#include <memory>

#include "app/artwork.h"
#include "app/build_stamp.h"
#include "app/login.h"
#include "app/login_view.h"
#include "app/main_window.h"
#include "app/main_window_view.h"
#include "app/qt_themes.h"
#include "app/session.h"
#include "app/settings.h"
#include "app/startup.h"
#include "app/views.h"
#include "data/datamodule.h"
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "reports/desktop_open.h"
#include "reports/spreadsheet.h"

namespace {

void fail(const QString& text) { showBox(nullptr, text, QStringLiteral("Ошибка"), Icon::Error, false); }

// Logs in as the built-in account and lets the tour Ui picture every window the menu reaches.
int runTour(TourUi& ui, Forms& forms, TForm23View& loginView) {
    auto& login = forms.get<TForm23>();
    loginView.activate();
    ui.snapshot(login, QStringLiteral("TForm23"));
    login.login.clear();
    login.password = login.deployment.accessCode;
    loginView.load();
    loginView.command([&] { login.onLogin(); });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The driver writes numbers by LC_NUMERIC: keep the point whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("QOR.ERP"));
    QApplication::setWindowIcon(programIcon());

    QStringList arguments = app.arguments().mid(1);
    QString tourDir;
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--tour")) {
        tourDir = arguments.value(1, QStringLiteral("."));
        arguments.clear();
    }

    // Theme from the settings file (the tour leaves the user's file alone).
    QtThemes themes;
    const QString settingsPath = settingsFilePath();
    if (tourDir.isEmpty()) {
        const ThemeAtStartup start = readThemeAtStartup(settingsPath);
        if (!start.error.isEmpty()) {
            fail(start.error);
            return 1;
        }
        if (!themes.apply(start.theme)) fail(unknownThemeMessage(start.theme));
    } else {
        themes.apply(kDefaultTheme);
    }

    // The site's built-in password and access code; without them there is nobody to connect as.
    const DeploymentRead site = readDeployment(deploymentConfigPath());
    if (!site.error.isEmpty()) {
        fail(site.error);
        return 1;
    }

    std::unique_ptr<QtUi> ui = tourDir.isEmpty() ? std::make_unique<QtUi>() : std::make_unique<TourUi>(tourDir);
    registerViews(*ui);
    TDataModule6 dm;
    Forms forms(dm, *ui);

    // The data module connects with the built-in account; then the login and the main window, then
    // every working window. A failure here ends the program.
    TForm23View* loginView = nullptr;
    try {
        dm.connect(odbcConnectionString(startupConnectionString(site.deployment)));
        auto& login = forms.get<TForm23>();
        login.setDeployment(site.deployment);
        login.target = targetFromArguments(arguments);
        login.build = programBuildStamp();
        login.themes = &themes;
        login.settingsPath = settingsPath;
        if (tourDir.isEmpty()) login.endProgramHook = [] { QCoreApplication::exit(0); };
        loginView = static_cast<TForm23View*>(ui->view(login));
        auto& main = forms.get<TForm1>();
        auto* mainView = static_cast<TForm1View*>(ui->view(main));
        if (!tourDir.isEmpty()) mainView->versionTimer.stop();
        createWorkingWindows(forms);
    } catch (const DbError& e) {
        fail(e.text);
        return 1;
    }

    if (!tourDir.isEmpty()) {
        QDir().mkpath(tourDir);
        // The tour's exports stay beside its pictures, and nothing is opened.
        SpreadsheetWriter::setFolder(tourDir);
        return runTour(static_cast<TourUi&>(*ui), forms, *loginView);
    }

    SpreadsheetWriter::opener() = openWithDesktop;
    // Closing the login window ends the program.
    QObject::connect(loginView, &QDialog::finished, &app, [] { QCoreApplication::exit(0); });
    loginView->show();
    return app.exec();
}
