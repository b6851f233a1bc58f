/*
 * Builds the reserve window over TForm48's request lines. The grid shows done and to-do counts,
 * paint and material needs against stock, the basis request, state and dates, under two read-only
 * boxes for product and material. The default "Резерв" button and activating a row both call the
 * logic's onReserve. load refreshes the grid through the base view, then copies the product and
 * material text from the logic.
 */
#include "stock/reserve_view.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "data/list_form.h"

TForm48View::TForm48View(TForm48& logic, QWidget* parent)
    : ListWindowView(logic, logic.lines(),
                     {centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_app_doc"), 60),
                      numberColumn(QStringLiteral("Готово"), QStringLiteral("done"), 60),
                      numberColumn(QStringLiteral("Сделать"), QStringLiteral("cnt_done"), 65),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_s_caption"), 60),
                      centredColumn(QStringLiteral("Резерв"), QStringLiteral("yesno"), 55),
                      textColumn(QStringLiteral("Краска"), QStringLiteral("ral_s_caption"), 165),
                      numberColumn(QStringLiteral("Потреб. краски"), QStringLiteral("ral_need"), 108),
                      numberColumn(QStringLiteral("Склад краска"), QStringLiteral("stk_ral"), 98),
                      numberColumn(QStringLiteral("Потреб. ТМЦ"), QStringLiteral("gds_need"), 90),
                      numberColumn(QStringLiteral("Склад ТМЦ"), QStringLiteral("stk_gds"), 80),
                      centredColumn(QStringLiteral("Основание"), QStringLiteral("ad_id_app_doc"), 75),
                      textColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 100),
                      [] {
                          // Each date column is made by a helper and then given the short date
                          // format inside an immediately called lambda, so it can stay in the
                          // initialiser list.
                          GridColumn c = centredColumn(QStringLiteral("Дата пр-ва"), QStringLiteral("d_mnf"), 80);
                          c.format = shortDate;
                          return c;
                      }(),
                      [] {
                          GridColumn c = centredColumn(QStringLiteral("Дата отгр."), QStringLiteral("d_out"), 82);
                          c.format = shortDate;
                          return c;
                      }()},
                     parent),
      f_(logic) {
    auto* top = new QFormLayout;
    product = new QLineEdit(this);
    material = new QLineEdit(this);
    // Both boxes only show values taken from the logic in load, so they refuse typing and stay out
    // of the focus order.
    for (QLineEdit* e : {product, material}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    top->addRow(QStringLiteral("Продукция:"), product);
    top->addRow(QStringLiteral("ТМЦ:"), material);
    // The base view's layout must be a QVBoxLayout; inserting at index 0 puts the two boxes above
    // the grid.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, top);
    // The column widths add up to 1178, so a 1230 minimum leaves room beside them.
    grid->setMinimumSize(1230, 360);
    // As the default button, Enter reserves the current line.
    addCommand(QStringLiteral("Резерв"), [this] { f_.onReserve(); })->setDefault(true);
    addExit();
    // Activating a row does the same as the button.
    onRowActivated([this] { f_.onReserve(); });
    fixBorder();
}

// The base load comes first, then the boxes are filled from the logic rather than from the grid.
void TForm48View::load() {
    ListWindowView::load();
    product->setText(f_.product());
    material->setText(f_.material());
}
