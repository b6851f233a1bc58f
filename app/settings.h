#pragma once
// The one local file: `t_style.txt` in the user's configuration folder, one line with the name of the
// visual theme, ended by CR LF.
#include <QString>
#include <QStringList>

inline const QString kDefaultTheme = QStringLiteral("Windows");

// ${XDG_CONFIG_HOME}/t_style.txt, or ~/.config/t_style.txt when that variable is unset or not absolute.
QString settingsFilePath();

struct ThemeAtStartup {
    QString theme;  // the name to apply
    QString error;  // set when the file could not be written: the program does not start
};

// Reads the theme name; a missing file, or one whose first line is empty, is (re)written with the
// default name. Any other first line is taken as it is and the file left alone.
ThemeAtStartup readThemeAtStartup(const QString& path);

// Makes `name` the file's only line. Returns the error text, empty on success.
QString writeTheme(const QString& path, const QString& name);

// Named visual themes of the toolkit, behind a port so the login window's logic runs without one.
class Themes {
public:
    virtual ~Themes() = default;
    virtual QStringList available() const = 0;  // sorted
    virtual bool apply(const QString& name) = 0;  // false when there is no theme of that name
    virtual QString active() const = 0;
};

// The text shown when the settings file names a theme the toolkit does not have.
QString unknownThemeMessage(const QString& name);
