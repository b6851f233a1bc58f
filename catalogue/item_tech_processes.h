#pragma once
// The tech processes of one item, opened by the catalogue's "..." cell. The routing folder offers
// them (its tech-process list) through the registry (data/subsystems.h): routing chooses items in the
// catalogue, so the catalogue does not include routing.
#include <QString>
#include <QtGlobal>

class ItemTechProcesses {
public:
    // True while the tech processes are shown (the "..." cell does nothing then).
    virtual bool techProcessesShown() const = 0;
    // Shows the tech processes of the item, new ones made for it, and returns when they close.
    virtual void showForItem(qint64 id, const QString& marka) = 0;

protected:
    ~ItemTechProcesses() = default;
};
