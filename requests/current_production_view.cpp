/*
 * Grid window over the current-production form's own app_spec query: ten columns, an exit button,
 * and a double click passed on to the form's onRowActivated, which opens the material reserve.
 */
#include "requests/current_production_view.h"

TForm46View::TForm46View(TForm46& logic, QWidget* parent)
    : ListWindowView(logic, logic.app_spec,
                     {textColumn(QStringLiteral("Продукция"), QStringLiteral("ii_s_caption"), 275),
                      textColumn(QStringLiteral("Цвет"), QStringLiteral("ral_s_caption"), 245),
                      textColumn(QStringLiteral("ТМЦ"), QStringLiteral("gds_s_caption"), 190),
                      numberColumn(QStringLiteral("Всего"), QStringLiteral("sum_all"), 55),
                      numberColumn(QStringLiteral("Готово"), QStringLiteral("done"), 55),
                      numberColumn(QStringLiteral("Сделать"), QStringLiteral("cnt_done"), 60),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_s_caption"), 55),
                      centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 90),
                      numberColumn(QStringLiteral("Потребность"), QStringLiteral("gds_need"), 90),
                      numberColumn(QStringLiteral("Склад"), QStringLiteral("stk_gds"), 60)},
                     parent) {
    // The ten column widths add up to 1175 (275+245+190+55+55+60+55+90+90+60), leaving 30 pixels
    // beyond them.
    grid->setMinimumSize(1205, 420);
    addExit();
    onRowActivated([&logic] { logic.onRowActivated(); });
    fixBorder();
}
