// What the finished-goods and shipping folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "shipping/finished_receipt.h"
#include "shipping/finished_receipt_card.h"
#include "shipping/finished_receipts.h"
#include "shipping/finished_store.h"
#include "shipping/movement_log.h"
#include "shipping/ready_lines.h"
#include "shipping/shipment_card.h"
#include "shipping/shipment_lines.h"
#include "shipping/shipment_list.h"
#include "shipping/shipment_quantity.h"
#include "shipping/transfer.h"

void qor_logic_shipping(Subsystems& s) {
    s.window<TForm50>(360);
    s.window<TForm51>(370);
    s.window<TForm53>(390);
    s.window<TForm54>(400);
    s.window<TForm67>(490);
    s.window<TForm68>(500);
    s.window<TForm69>(510);
    s.window<TForm70>(520);
    s.window<TForm71>(530);
    s.window<TForm73>(550);
    s.window<TForm74>(560);

    // The store, the movement log and shipping open their own lists for the showing.
    s.menuShows<TForm50>(QStringLiteral("Склады"), QStringLiteral("Склад ГП и заготовок"));
    s.menuShows<TForm74>(QStringLiteral("Склады"), QStringLiteral("Движение"));
    s.menuShows<TForm67>(QStringLiteral("Маркетинг"), QStringLiteral("Заявки на отгрузку"));
    s.menuShows<TForm70>(QStringLiteral("Маркетинг"), QStringLiteral("Отгрузки"));
}
