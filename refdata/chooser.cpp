/*
 * Applies the shared rule for keeping a chosen id and name, and finds the calling window by its
 * number in the form registry.
 */
#include "chooser.h"

#include "form.h"
#include "forms.h"

bool storeChoice(qint64& heldId, QString& heldName, qint64 id, const QString& name) {
    // With 7 held and 7 chosen the result is false, but the name is still written.
    const bool changed = heldId != id;
    if (changed) heldId = id;
    if (heldId != 0) heldName = name;
    return changed;
}

ChoiceReceiver* choiceReceiver(Forms& forms, int mode) {
    // Mode 43 looks up "TForm43"; a form that is not a ChoiceReceiver gives nullptr through
    // dynamic_cast.
    Form* caller = forms.byClassName(QStringLiteral("TForm%1").arg(mode));
    return dynamic_cast<ChoiceReceiver*>(caller);
}
