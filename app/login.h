#pragma once
// The login window "Авторизация": who connects to which database, with which theme, and the version
// check that keeps builds older than the newest one seen by the database off it.
#include <QString>
#include <QStringList>
#include <functional>

#include "app/build_stamp.h"
#include "app/session.h"
#include "data/form.h"

class Themes;

class TForm23 : public Form {
    QOR_FORM(TForm23)
public:
    explicit TForm23(Forms& forms);

    // Context set at start-up.
    ConnectionTarget target;          // from the command line
    Deployment deployment;            // built-in password and access code (setDeployment)
    BuildStamp build;                 // of the running program
    Themes* themes = nullptr;         // the toolkit's named themes
    QString settingsPath;             // t_style.txt

    // Boxes.
    QString login;
    QString password;                 // starts with the access code
    QString serverText;               // the server line
    QStringList themeNames;           // "Стиль"
    QString theme;                    // the chosen one

    // Off until a failed version check: then the program ends 5.5 s later whatever happens.
    bool closeTimerOn = false;
    static constexpr int kCloseTimerMs = 5500;

    // Takes the site's built-in password and access code; the password box starts with the code.
    void setDeployment(const Deployment& d);

    // Every activation: version check, then caption, server line and theme selection.
    void onActivate();
    // "Стиль": applies the theme at once and makes it the settings file's only line.
    void onThemeChosen(const QString& name);
    // "Вход": connects with the typed account, applies its rights and shows the main window.
    void onLogin();
    // "Отмена"
    void onCancel();

    // Compares the build with `ver`; registers a newer build there (when the login may), ends an
    // older one. False when the program is to end.
    bool versionCheck();
    // Whether the connected login may register a build (the built-in account, administrators).
    bool mayRegisterBuild();

    // Ending the program: the hook stops the event loop (set by start-up); the flag stays.
    std::function<void()> endProgramHook;
    bool programEnded = false;
    void endProgram();
    // Hides the window while the main window is shown, and starts the close timer (set by the view).
    std::function<void()> hideHook;
    std::function<void()> closeTimerHook;
};

inline const QString kVersionMismatch =
    QStringLiteral("Версия программы не соответсвует БД! Запустите программу через 5 мин.");

// Shown when `ver` holds a decimal delimiter other than "."; the program then ends.
QString delimiterRefusedMessage(const QString& stored);
