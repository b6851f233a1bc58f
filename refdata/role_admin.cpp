/*
 * Implements role administration over the shared `role` set. The set is opened before the base
 * onShow and closed after the base onClosed, so it is read only while the window is up. Add and
 * change open TForm58, and `role` is reread after each card.
 */
#include "role_admin.h"

#include "data/datamodule.h"
#include "role_card.h"

TForm35::TForm35(Forms& f) : ListForm(f, QStringLiteral("Роли")) {}

DataSet& TForm35::list() const { return dm().role; }

void TForm35::onShow() {
    list().open();
    ListForm::onShow();
}

void TForm35::onClosed() {
    ListForm::onClosed();
    list().close();
}

void TForm35::onAdd() { addWith(forms.get<TForm58>()); }

void TForm35::onChange() { changeWith(forms.get<TForm58>()); }

void TForm35::afterCard() { list().refresh(); }
