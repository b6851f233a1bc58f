/*
 * Replaces the interactive Ui during the screenshot tour: boxes go to stderr with the answer they
 * get, and showModal pictures each form class once, runs its registered tour action, then hides
 * the view instead of waiting in a modal loop. showModal sets g_tour, and the destructor clears it
 * only if it still points here, so current() reaches the running tour.
 */
#include "tour_ui.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {
TourUi* g_tour = nullptr;

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}
}  // namespace

TourUi* TourUi::current() { return g_tour; }

TourUi::~TourUi() {
    if (g_tour == this) g_tour = nullptr;
}

void TourUi::message(const QString& text, const QString& caption, Icon icon) {
    err() << "tour: [" << iconName(icon) << "] " << caption << ": " << text << " -> OK" << Qt::endl;
}

bool TourUi::ask(const QString& text, const QString& caption, Icon icon) {
    err() << "tour: [" << iconName(icon) << "] " << caption << ": " << text << " -> Нет" << Qt::endl;
    return false;
}

void TourUi::snapshot(Form& form, const QString& name) {
    FormView* v = view(form);
    if (!v) return;
    v->load();
    v->show();
    // Events are processed so the shown window is laid out before it is measured and grabbed.
    QApplication::processEvents();
    const QSize size = v->frameGeometry().size();
    if (size.width() > 1280 || size.height() > 800)
        err() << "tour: " << name << " is " << size.width() << "x" << size.height() << ", larger than a 1280x800 screen"
              << Qt::endl;
    const QString path = QDir(dir_).filePath(name + QStringLiteral(".png"));
    if (!v->grab().save(path)) err() << "tour: could not write " << path << Qt::endl;
}

void TourUi::showModal(Form& form) {
    g_tour = this;
    const QString name = QString::fromLatin1(form.className());
    FormView* v = view(form);
    if (!v) {
        err() << "tour: " << name << " has no view yet" << Qt::endl;
        return;
    }
    // Keyed by class name, so a second form of the same class is not pictured again.
    if (!pictured_.contains(name)) {
        pictured_.insert(name);
        err() << "tour: " << name << " (" << form.Caption << ")" << Qt::endl;
        snapshot(form, name);
    }
    // A window's tour actions run once at a time (they may open windows that open it again).
    if (const ViewEntry* e = entry(form); e && e->tour && !touring_.contains(name)) {
        touring_.insert(name);
        e->tour(form);
        touring_.remove(name);
    }
    v->hide();
}
