/*
 * Tests the theme file in temporary folders. A table of first-line cases checks both the name
 * returned and the bytes left on disk. Single tests cover a missing folder, a folder that cannot
 * be made, rewriting by writeTheme and the choice of path.
 */
#include "app/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    // "<missing>" marks an absent file so that a comparison with the expected bytes fails visibly
    // instead of matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct FileCase {
    const char* name;
    bool exists;
    QByteArray content;
    QString theme;
    QByteArray after;
};

TEST(SettingsFile, ThemeAtStartup) {
    // The after column shows the file is rewritten only in the first three cases; in the others
    // even a second line or a missing line break stays as it was.
    const std::vector<FileCase> cases = {
        {"missing", false, {}, "Windows", "Windows\r\n"},
        {"no line", true, "", "Windows", "Windows\r\n"},
        {"empty first line", true, "\r\nFusion\r\n", "Windows", "Windows\r\n"},
        {"unknown theme kept", true, "Onyx Blue\r\n", "Onyx Blue", "Onyx Blue\r\n"},
        {"only the first line", true, "Fusion\r\nWindows\r\n", "Fusion", "Fusion\r\nWindows\r\n"},
        {"no line break", true, "Fusion", "Fusion", "Fusion"},
        {"unix line break", true, "Fusion\n", "Fusion", "Fusion\n"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t_style.txt"));
        if (c.exists) writeAll(path, c.content);
        const ThemeAtStartup start = readThemeAtStartup(path);
        EXPECT_EQ(start.theme, c.theme);
        // Every case here must succeed, so error is expected empty even when the default is
        // written.
        EXPECT_TRUE(start.error.isEmpty()) << start.error.toStdString();
        EXPECT_EQ(readAll(path), c.after);
    }
}

TEST(SettingsFile, MissingConfigurationFolderIsMade) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/t_style.txt"));
    // The folder "config" does not exist yet, so this passes only because writeTheme creates it
    // before writing.
    EXPECT_EQ(readThemeAtStartup(path).theme, QStringLiteral("Windows"));
    EXPECT_EQ(readAll(path), QByteArray("Windows\r\n"));
}

TEST(SettingsFile, UnwritableFolderIsAnError) {
    QTemporaryDir dir;
    // A file where the folder should be: not even root can create the settings file there.
    writeAll(dir.filePath(QStringLiteral("blocked")), "x");
    const ThemeAtStartup start = readThemeAtStartup(dir.filePath(QStringLiteral("blocked/t_style.txt")));
    EXPECT_FALSE(start.error.isEmpty());
    EXPECT_TRUE(start.error.contains(QStringLiteral("blocked"))) << start.error.toStdString();
}

TEST(SettingsFile, ChosenThemeBecomesTheOnlyLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t_style.txt"));
    writeAll(path, "Windows\r\nsomething else\r\n");
    EXPECT_TRUE(writeTheme(path, QStringLiteral("Fusion")).isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("Fusion\r\n"));
}

TEST(SettingsFile, PathFollowsXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/srv/cfg");
    EXPECT_EQ(settingsFilePath(), QStringLiteral("/srv/cfg/t_style.txt"));
    qputenv("XDG_CONFIG_HOME", "relative/cfg");  // not absolute: ignored
    EXPECT_TRUE(settingsFilePath().endsWith(QStringLiteral("/.config/t_style.txt")));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(settingsFilePath().endsWith(QStringLiteral("/.config/t_style.txt")));
    // Restores the earlier value only when it was non-empty, so an empty one ends unset.
    if (!saved.isEmpty()) qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
