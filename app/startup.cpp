#include "startup.h"

#include "catalogue/item_card.h"
#include "catalogue/item_list.h"
#include "catalogue/item_picker.h"
#include "catalogue/kind_card.h"
#include "catalogue/kind_list.h"
#include "data/forms.h"
#include "purchasing/purchase_card.h"
#include "purchasing/purchase_line_card.h"
#include "purchasing/purchase_lines.h"
#include "purchasing/purchase_list.h"
#include "purchasing/purchase_value_card.h"
#include "refdata/contractor_card.h"
#include "refdata/contractor_list.h"
#include "refdata/department_card.h"
#include "refdata/department_list.h"
#include "refdata/person_card.h"
#include "refdata/person_list.h"
#include "refdata/position_card.h"
#include "refdata/position_list.h"
#include "refdata/role_admin.h"
#include "refdata/role_card.h"
#include "refdata/role_list.h"
#include "reports/report_window.h"
#include "requests/current_production.h"
#include "requests/request_card.h"
#include "requests/request_line_card.h"
#include "requests/request_lines.h"
#include "requests/request_list.h"
#include "routing/operation_card.h"
#include "routing/operation_type_card.h"
#include "routing/operation_type_list.h"
#include "routing/tech_process.h"
#include "routing/tech_process_list.h"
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
#include "shopfloor/journal.h"
#include "stock/demand.h"
#include "stock/issue.h"
#include "stock/launch.h"
#include "stock/purchase_line_picker.h"
#include "stock/raw_store.h"
#include "stock/receipt_line_card.h"
#include "stock/receipt_lines.h"
#include "stock/receipt_order_card.h"
#include "stock/receipt_orders.h"
#include "stock/reserve.h"
#include "timesheet/pay_timesheet.h"
#include "timesheet/shift_timesheet.h"

void createWorkingWindows(Forms& forms) {
    // The order is that of the windows' numbers as the plant's program always made them: TForm2,
    // TForm3, TForm4, TForm5, TForm7, TForm8, TForm9, TForm10, TForm11, TForm18, TForm19, TForm14,
    // TForm26, TForm27, TForm28, TForm29, TForm30, TForm31, TForm32, TForm33, TForm34, TForm35,
    // TForm36, TForm37, TForm38, TForm39, TForm40, TForm41, TForm42, TForm43, TForm44, TForm45,
    // TForm46, TForm47, TForm48, TForm50, TForm51, TForm303, TForm53, TForm54, TForm58, TForm59,
    // TForm60, TForm61, TForm62, TForm63, TForm65, TForm66, TForm67, TForm68, TForm69, TForm70,
    // TForm71, TForm72, TForm73, TForm74, TForm78. Add a line at the window's place in that order.
    forms.get<TForm2>();
    forms.get<TForm3>();
    forms.get<TForm4>();
    forms.get<TForm5>();
    forms.get<TForm7>();
    forms.get<TForm8>();
    forms.get<TForm9>();
    forms.get<TForm10>();
    forms.get<TForm18>();
    forms.get<TForm19>();
    forms.get<TForm14>();
    forms.get<TForm26>();
    forms.get<TForm27>();
    forms.get<TForm28>();
    forms.get<TForm29>();
    forms.get<TForm30>();
    forms.get<TForm31>();
    forms.get<TForm32>();
    forms.get<TForm33>();
    forms.get<TForm34>();
    forms.get<TForm35>();
    forms.get<TForm36>();
    forms.get<TForm37>();
    forms.get<TForm38>();
    forms.get<TForm39>();
    forms.get<TForm40>();
    forms.get<TForm41>();
    forms.get<TForm42>();
    forms.get<TForm43>();
    forms.get<TForm44>();
    forms.get<TForm45>();
    forms.get<TForm46>();
    forms.get<TForm47>();
    forms.get<TForm48>();
    forms.get<TForm50>();
    forms.get<TForm51>();
    forms.get<TForm303>();
    forms.get<TForm53>();
    forms.get<TForm54>();
    forms.get<TForm58>();
    forms.get<TForm59>();
    forms.get<TForm60>();
    forms.get<TForm61>();
    forms.get<TForm62>();
    forms.get<TForm63>();
    forms.get<TForm65>();
    forms.get<TForm66>();
    forms.get<TForm67>();
    forms.get<TForm68>();
    forms.get<TForm69>();
    forms.get<TForm70>();
    forms.get<TForm71>();
    forms.get<TForm72>();
    forms.get<TForm73>();
    forms.get<TForm74>();
    forms.get<TForm78>();
}
