/*
 * Exposes the toolkit's style factory as the program's themes. apply installs a style for the
 * whole application and remembers its name in the factory's own spelling, and active reports that
 * name, or the running style's name before any apply.
 */
#include "qt_themes.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

QStringList QtThemes::available() const {
    QStringList keys = QStyleFactory::keys();
    keys.sort(Qt::CaseInsensitive);
    return keys;
}

bool QtThemes::apply(const QString& name) {
    QStyle* style = QStyleFactory::create(name);
    if (!style) return false;
    QApplication::setStyle(style);
    active_ = name;
    // Matched without regard to case, so a name given in other case is stored and reported as the
    // factory lists it.
    for (const QString& key : QStyleFactory::keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0) active_ = key;
    return true;
}

QString QtThemes::active() const {
    if (!active_.isEmpty()) return active_;
    const QString current = QApplication::style() ? QApplication::style()->name() : QString();
    for (const QString& key : QStyleFactory::keys())
        if (key.compare(current, Qt::CaseInsensitive) == 0) return key;
    return current;
}
