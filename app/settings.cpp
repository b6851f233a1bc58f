/*
 * Keeps the theme name in one per-user file. The path comes from the environment. Startup reads
 * only the first line and falls back to the default, writing it to the file, when that line is
 * empty or the file cannot be opened. writeTheme replaces the file as a whole.
 */
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString settingsFilePath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/t_style.txt");
}

QString writeTheme(const QString& path, const QString& name) {
    const QString folder = QFileInfo(path).absolutePath();
    // A fresh account may have no configuration folder yet.
    if (!QDir().mkpath(folder))
        return QStringLiteral("Не удалось создать папку \"%1\".").arg(QDir::toNativeSeparators(folder));
    // QSaveFile writes elsewhere and replaces the file only on commit, so a failed write leaves
    // the previous content; any lines after the name are dropped.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(name.toUtf8() + "\r\n");
        if (file.commit()) return QString();
    }
    return QStringLiteral("Не удалось записать файл \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}

ThemeAtStartup readThemeAtStartup(const QString& path) {
    ThemeAtStartup result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.theme = kDefaultTheme;
        result.error = writeTheme(path, kDefaultTheme);
        return result;
    }
    QByteArray first = file.readLine();
    file.close();
    while (first.endsWith('\n') || first.endsWith('\r')) first.chop(1);
    if (first.isEmpty()) {
        result.theme = kDefaultTheme;
        result.error = writeTheme(path, kDefaultTheme);
        return result;
    }
    result.theme = QString::fromUtf8(first);
    return result;
}

QString unknownThemeMessage(const QString& name) {
    return QStringLiteral("Стиль \"%1\" не найден.").arg(name);
}
