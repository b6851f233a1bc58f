// What the time-sheet folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "timesheet/pay_timesheet.h"
#include "timesheet/shift_timesheet.h"

void qor_logic_timesheet(Subsystems& s) {
    s.window<TForm19>(110);
    s.window<TForm78>(570);
}
