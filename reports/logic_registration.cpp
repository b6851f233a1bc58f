// What the reports folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "reports/report_window.h"
#include "reports/timesheet_layout.h"
#include "reports/work_layouts.h"

void qor_logic_reports(Subsystems& s) {
    s.window<TForm18>(100);
    // The print layouts are made when first printed.
    s.window<TForm15>();
    s.window<TForm16>();
    s.window<TForm17>();
    s.window<TForm20>();
    s.window<TForm21>();
    s.window<TForm25>();
}
