/*
 * Implements the read-only roles list over the shared `role` set.
 */
#include "role_list.h"

#include "data/datamodule.h"

TForm32::TForm32(Forms& f) : ListForm(f, QStringLiteral("Роли")) {}

DataSet& TForm32::list() const { return dm().role; }
