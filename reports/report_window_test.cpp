/*
 * Drives TForm18 against the test database. The fixture inserts work records around March 2031 on
 * a shelf and a blank for the first two employees by name, and sets the period to March. Each test
 * runs a command, then compares the previewed lines or reads back the workbook the export showed.
 * printed() takes a layout's lines while its modal preview is up, then checks that the layout's
 * query was closed.
 */
#include "reports/report_window.h"

#include <QDateEdit>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "reports/report_preview.h"
#include "reports/report_window_view.h"
#include "reports/work_layouts.h"
#include "reports/captured_exports.h"
#include "reports/xlsx_read.h"
#include "test_db.h"

namespace {

// Work records of March 2031 (a month the demo never reaches) on two of the demo's products: the
// shelf 'Полка стеллажная ПС-800' painted (a finished-product operation) and its blank 'Заготовка
// полки 800×400' cut (a blank operation), by the two workers first by name.
class Reports : public DbTest {
protected:
    TForm18& window = forms.get<TForm18>();
    QString anna, boris, annaName, borisName;
    CapturedExports exports;
    QStringList& opened = exports.opened;
    const QString shelf = QStringLiteral("Полка стеллажная ПС-800");
    const QString blank = QStringLiteral("Заготовка полки 800×400");

    Reports() {
        // Takes the ids of the first two employees by caption, joined into one string, then split.
        const QStringList people = scalar(QStringLiteral("select string_agg(id::text, ',' order by s_caption) from (select "
                                                         "id, s_caption from cmn_contractor.person where b_employee order "
                                                         "by s_caption limit 2) p"))
                                       .split(QLatin1Char(','));
        anna = people.value(0);
        boris = people.value(1);
        annaName = scalar(QStringLiteral("select s_caption from cmn_contractor.person where id = ") + anna);
        borisName = scalar(QStringLiteral("select s_caption from cmn_contractor.person where id = ") + boris);
        // item, operation, worker, qty, defects, price, colour, premium %, request
        record(QDate(2031, 3, 1), 15, 14, anna, 10, 1, QStringLiteral("2.5"), 0, 0, 1);   // the first day counts
        record(QDate(2031, 3, 15), 11, 1, anna, 4, 0, QStringLiteral("1.25"), 1, 0, 1);
        record(QDate(2031, 3, 31), 15, 14, boris, 6, 0, QStringLiteral("2.5"), 7, 10, 3);
        record(QDate(2031, 4, 1), 15, 14, boris, 100, 0, QStringLiteral("2.5"), 0, 0, 3);  // the last day does not
        record(QDate(2031, 2, 28), 11, 1, anna, 100, 0, QStringLiteral("1"), 0, 0, 3);
        window.from = QDate(2031, 3, 1);
        window.to = QDate(2031, 4, 1);
    }
    // The values are spliced into the SQL text; price is text so its decimals go in as written.
    void record(const QDate& date, int item, int operation, const QString& worker, int qty, int defects,
                const QString& price, int colour, int premium, int request) {
        exec(QStringLiteral("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, "
                            "prize, id_doc) values (%1, %2, %3, %4, %5, %6, '%7', 1, %8, %9, %10)")
                 .arg(worker)
                 .arg(item)
                 .arg(operation)
                 .arg(price)
                 .arg(qty)
                 .arg(defects)
                 .arg(sql::dateText(date))
                 .arg(colour)
                 .arg(premium)
                 .arg(request));
    }
    // The lines of a report as previewed; runs of detail lines sorted (rows a query leaves unordered).
    template <class Layout>
    QStringList printed(void (TForm18::*command)(), int kind = 0) {
        window.kind = kind;
        QStringList lines;
        // The callback runs while the layout is shown, the only time its query is open and its
        // pages built.
        ui.onShow<Layout>([&](Layout& layout) {
            EXPECT_TRUE(layout.report.active());
            lines = layout.printed.lines();
        });
        run([&] { (window.*command)(); });
        EXPECT_FALSE(forms.get<Layout>().report.active());
        // Sorts each run of detail lines in place: "GH|x, D|b, D|a, GF|y" becomes "GH|x, D|a, D|b,
        // GF|y". A line that is not a detail moves i by one; a run moves i to its end.
        for (qsizetype i = 0; i < lines.size();) {
            qsizetype j = i;
            while (j < lines.size() && lines[j].startsWith(QLatin1String("D|"))) ++j;
            std::sort(lines.begin() + i, lines.begin() + j);
            i = j == i ? i + 1 : j;
        }
        return lines;
    }
    QString title(const char* text) const {
        // The period is always the fixture's March, from 01.03.2031 to 01.04.2031.
        return QStringLiteral("RH|") + QString::fromUtf8(text) + QStringLiteral("01.03.2031 по 01.04.2031");
    }
};

TEST_F(Reports, WorkersReportGroupsByWorkerAndProduct) {
    // Anna's blank: 4 × 1.25 = 5,000. Her shelf: (10 − 1) × 2.5 = 22,500, so her total is 27,50.
    // Boris: 6 × 2.5 = 15,00. All together: 42,50.
    EXPECT_EQ(printed<TForm16>(&TForm18::onWorkersReport),
              (QStringList{title("   Отчет по рабочим за период с "),
                           "GH1|" + annaName,
                           "GH2|" + blank,
                           "D|Заготовки|Резка|(грунт)|4|5,000",
                           "GF2|4|5,000",
                           "GH2|" + shelf,
                           "D|Готовая продукция|Покраска||9|22,500",
                           "GF2|9|22,500",
                           "GF1|27,50",
                           "GH1|" + borisName,
                           "GH2|" + shelf,
                           "D|Готовая продукция|Покраска|(RAL: 7)|6|15,000",
                           "GF2|6|15,000",
                           "GF1|15,00",
                           "RF|Итого:|42,50"}));
    // Narrowed to blanks, only the cut blanks are left.
    EXPECT_EQ(printed<TForm16>(&TForm18::onWorkersReport, 2),
              (QStringList{title("   Отчет по рабочим за период с "), "GH1|" + annaName, "GH2|" + blank,
                           "D|Заготовки|Резка|(грунт)|4|5,000", "GF2|4|5,000", "GF1|5,00", "RF|Итого:|5,00"}));
}

TEST_F(Reports, ProductsReportAddsBoxesAndQuantities) {
    // Boxes: the item's factor (3.0 for the blank, 3.1 for the shelf) times the quantity without defects.
    EXPECT_EQ(printed<TForm17>(&TForm18::onProductsReport),
              (QStringList{title("   Отчет по продукции за период с "), "RH|Коробки|Количество",
                           "GH1|" + blank,
                           "D|Заготовки|Резка|(грунт)|12|4",
                           "GF1|12|4",
                           "GH1|" + shelf,
                           "D|Готовая продукция|Покраска|(RAL: 7)|18,6|6",
                           "D|Готовая продукция|Покраска||27,9|9",
                           "GF1|46,5|15",
                           "RF|Итого:|59|19"}));
    // With finished products only, 46.5 boxes print as 47.
    EXPECT_EQ(printed<TForm17>(&TForm18::onProductsReport, 1).last(), QStringLiteral("RF|Итого:|47|15"));
}

TEST_F(Reports, WorkersDetailReportWithPremium) {
    // Boris's premium is 10 % of 15,00 = 1,50, giving his total of 16,50. The quantity shown is
    // the recorded 10, while the amount uses 9. The report total sums amounts without premiums:
    // 42,50.
    EXPECT_EQ(printed<TForm20>(&TForm18::onWorkersDetailReport),
              (QStringList{title("   Детальный отчет по рабочим за период с "), "RH|Брак|Количество|Сумма|Премия",
                           "GH1|" + annaName,
                           "D|" + blank + "|Резка|1|Заготовки|0|4|5,00|0,00",
                           "D|" + shelf + "|Покраска|0|Готовая продукция|1|10|22,50|0,00",
                           "GF1|1|14|27,50|0,00",
                           "GF1|Итог:|27,50",
                           "GH1|" + borisName,
                           "D|" + shelf + "|Покраска|7|Готовая продукция|0|6|15,00|1,50",
                           "GF1|0|6|15,00|1,50",
                           "GF1|Итог:|16,50",
                           "RF|Итого:|1|20|42,50"}));
}

TEST_F(Reports, ProductsDetailReportByNomenclatureKind) {
    // Here the boxes use the recorded quantity: 3.1 × 10 = 31, and with 18,6 the group has 49,60.
    EXPECT_EQ(printed<TForm21>(&TForm18::onProductsDetailReport),
              (QStringList{title("   Детальный отчет по продукции за период с "), "RH|Брак|Коробки|Кол-во|Сумма",
                           "GH1|Заготовки",
                           "D|" + blank + "|Резка|1|Заготовки|0|12|4|5,000",
                           "GF1|0|12,00|4|5,00",
                           "GH1|Стеллажное оборудование",
                           "D|" + shelf + "|Покраска|0|Готовая продукция|1|31|10|22,500",
                           "D|" + shelf + "|Покраска|7|Готовая продукция|0|18,6|6|15,000",
                           "GF1|1|49,60|16|37,50",
                           "RF|Итого:|1|61,6|20|42,50"}));
    EXPECT_EQ(printed<TForm21>(&TForm18::onProductsDetailReport, 2).last(), QStringLiteral("RF|Итого:|0|12|4|5,00"));
}

TEST_F(Reports, RequestsDetailReportKeepsRequestsApart) {
    // Request 1 holds the blanks and the first shelves, request 3 the second shelves: the shelves of
    // the two requests follow each other and still make two groups.
    EXPECT_EQ(printed<TForm25>(&TForm18::onRequestsDetailReport),
              (QStringList{title("   Детальный отчет по заявкам за период с "), "RH|Брак|Номенкл.|Кол-во|Сумма",
                           "GH1|№ 1",
                           "D|" + blank + "|Резка|1|Заготовки|0|" + blank + "|4|5,000",
                           "GF1|0|12,00|4|5,00",
                           "GH1|№ 1",
                           "D|" + shelf + "|Покраска|0|Готовая продукция|1|" + shelf + "|10|22,500",
                           "GF1|1|31,00|10|22,50",
                           "GH1|№ 3",
                           "D|" + shelf + "|Покраска|7|Готовая продукция|0|" + shelf + "|6|15,000",
                           "GF1|0|18,60|6|15,00",
                           "RF|Итого:|1|61,6|20|42,50"}));
}

TEST_F(Reports, APeriodWithoutRecordsPrintsHeaderAndTotals) {
    // An empty month. In the export the caption never moves past "0 из 0", and the workbook keeps
    // only its heading row.
    window.from = QDate(2031, 5, 1);
    window.to = QDate(2031, 6, 1);
    EXPECT_EQ(printed<TForm16>(&TForm18::onWorkersReport),
              (QStringList{"RH|   Отчет по рабочим за период с 01.05.2031 по 01.06.2031", "RF|Итого:|0,00"}));
    EXPECT_EQ(printed<TForm17>(&TForm18::onProductsReport).last(), QStringLiteral("RF|Итого:|0|0"));

    QStringList captions;
    window.changed = [&] { captions << window.exportCaption; };
    run([&] { window.onExport(); });
    EXPECT_EQ(window.exportCaption, QStringLiteral("Excel (0 из 0)"));
    ASSERT_EQ(opened.size(), 1);  // the workbook is shown all the same
    const XlsxSheet x = readFirstSheet(opened[0]);
    EXPECT_EQ(x.rows, 1);
    EXPECT_EQ(x.cell(5, 1).value, QStringLiteral("Кол-во"));
}

TEST_F(Reports, ExportWritesQuantitiesWithColourAndKindTexts) {
    QStringList captions;
    window.changed = [&] { captions << window.exportCaption; };
    run([&] { window.onExport(); });
    // One caption comes before any row and one after each row: four for three rows.
    EXPECT_EQ(captions, (QStringList{"Excel (0 из 3)", "Excel (1 из 3)", "Excel (2 из 3)", "Excel (3 из 3)"}));
    EXPECT_FALSE(window.XLS_Rep.active());
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet x = readFirstSheet(opened[0]);
    ASSERT_TRUE(x.ok);
    const QStringList headings = {"Наименование", "Операция", "Вид продукции", "Коробки", "Кол-во"};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(x.cell(c, 1).value, headings[c - 1]);
        EXPECT_FALSE(x.cell(c, 1).bold);
    }
    EXPECT_TRUE(x.widths.isEmpty());  // plain cells: no column is fitted
    auto row = [&](int r) {
        QStringList cells;
        // A "#" marks a cell stored as a number.
        for (int c = 1; c <= 5; ++c) cells << x.cell(c, r).value + (x.cell(c, r).number ? QStringLiteral("#") : QString());
        return cells.join(QLatin1Char('|'));
    };
    EXPECT_EQ(row(2), blank + QStringLiteral("|Резка (грунт)|Заготовки|12#|4#"));
    // XLS_Rep is ordered by name only, so the blank comes first and the two shelf rows, whose
    // order is not fixed, are sorted before comparing.
    QStringList shelves = {row(3), row(4)};
    shelves.sort();
    EXPECT_EQ(shelves, (QStringList{shelf + QStringLiteral("|Покраска (цвет: 7)|Готовая продукция|18.6#|6#"),
                                    shelf + QStringLiteral("|Покраска|Готовая продукция|27.9#|9#")}));
    EXPECT_EQ(x.rows, 4);

    // Finished products only.
    window.kind = 1;
    opened.clear();
    run([&] { window.onExport(); });
    EXPECT_EQ(window.exportCaption, QStringLiteral("Excel (2 из 2)"));
    // Two shelf rows plus the heading row make three.
    EXPECT_EQ(readFirstSheet(opened.value(0)).rows, 3);
}

TEST(ReportTexts, OperationTextOfTheExport) {
    EXPECT_EQ(TForm18::operationText(QStringLiteral("Покраска"), QStringLiteral("0")), QStringLiteral("Покраска"));
    EXPECT_EQ(TForm18::operationText(QStringLiteral("Покраска"), QStringLiteral("1")), QStringLiteral("Покраска (грунт)"));
    EXPECT_EQ(TForm18::operationText(QStringLiteral("Покраска"), QStringLiteral("7")), QStringLiteral("Покраска (цвет: 7)"));
    EXPECT_EQ(TForm18::kindFilter(0), QString());
    EXPECT_EQ(TForm18::kindFilter(1), QStringLiteral("naimen=0"));
    EXPECT_EQ(TForm18::kindFilter(2), QStringLiteral("naimen=1"));
}

TEST_F(Reports, ViewAndPreview) {
    TForm18View view(window);
    view.load();
    // load() reflects the form's kind and period into the widgets.
    EXPECT_TRUE(view.kinds[0]->isChecked());
    EXPECT_EQ(view.fromBox->date(), QDate(2031, 3, 1));
    EXPECT_EQ(view.toBox->date(), QDate(2031, 4, 1));
    EXPECT_EQ(view.exportButton->text(), QStringLiteral("Excel (0 из 0)"));
    // Boxes typed into the window reach the commands.
    view.kinds[2]->setChecked(true);
    view.fromBox->setDate(QDate(2031, 3, 10));
    ui.onShow<TForm16>([&](TForm16& layout) {
        EXPECT_TRUE(layout.title.endsWith(QStringLiteral("10.03.2031 по 01.04.2031")));
        // Blanks from 10 March leave only the record of the 15th.
        EXPECT_EQ(layout.report.recordCount(), 1);  // the blanks of the 15th
        ReportPreviewView preview(layout);
        preview.load();
        EXPECT_EQ(preview.preview->pageCount(), 1);
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Отчет по рабочим"));
    });
    view.reports[0]->click();
    // Clicking a report writes the radio choice back to the form.
    EXPECT_EQ(window.kind, 2);
    // Every label needs a buddy so its field can be reached from the keyboard.
    for (QLabel* label : view.findChildren<QLabel*>()) EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
    view.adjustSize();
    // The window must fit a 1280 × 800 screen.
    EXPECT_LE(view.width(), 1280);
    EXPECT_LE(view.height(), 800);
}

}  // namespace
