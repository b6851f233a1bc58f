// QOR.ERP: start-up.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <clocale>

#include "datamodule.h"
#include "qt_ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    TDataModule6 dm;
    try {
        dm.connect(QStringLiteral("Provider=MSDASQL.1;Password=plemzok;Persist Security Info=True;User ID=sys;"
                                  "Data Source=qor_erp_dev"));
    } catch (const DbError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), e.text);
        return 1;
    }
    QLabel label(QStringLiteral("QOR.ERP"));
    label.resize(400, 200);
    label.show();
    return app.exec();
}
