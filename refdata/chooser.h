#pragma once
// How the personnel list (TForm5) and the contractor list (TForm34) hand a choice back to the window
// that asked for it.
//
// A window that lets the user choose a person or a contractor implements ChoiceReceiver and opens
// the list with its own window number as the mode: TForm43 calls `forms.get<TForm5>().choose(43)`.
// On "Выбрать" (or a double click) the list finds the caller in the registry by that number
// ("TForm43") and calls takeChoice with the chosen row's id and trimmed name. The caller keeps what
// it needs; most callers only pass their id and name fields to storeChoice(), which applies the
// common rule. Callers with their own rule (the work-record entry counting brigade members, the
// purchase list writing the supplier straight into a request) put it into takeChoice.
#include <QString>
#include <QtGlobal>

class Forms;

enum class ChoiceKind { Person, Contractor };

class ChoiceReceiver {
public:
    virtual ~ChoiceReceiver() = default;
    // The chosen row: its `id` and its name (`s_caption` of a person, `s_full_caption` of a
    // contractor), blanks trimmed. True when the caller counts it as a choice; the list reports
    // that as its choose result (TForm5::chooseResult).
    virtual bool takeChoice(ChoiceKind kind, qint64 id, const QString& name) = 0;
};

// The common rule: the id is stored only when it differs from the one held, and the name is written
// only when the held id is not 0 afterwards. True when the held id changed.
bool storeChoice(qint64& heldId, QString& heldName, qint64 id, const QString& name);

// The window that opened a chooser in `mode`, when it takes choices; nullptr otherwise.
ChoiceReceiver* choiceReceiver(Forms& forms, int mode);
