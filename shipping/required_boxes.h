#pragma once
// The required-fields check of the cards: the first box left empty gets the focus back and
// "Все поля должны быть заполнены!" is shown; false then.
#include <initializer_list>
#include <utility>

#include "data/form.h"

template <class Box>
bool requireBoxes(Form& form, Box& focus, std::initializer_list<std::pair<bool, Box>> emptyBoxes) {
    for (const auto& [empty, box] : emptyBoxes) {
        if (!empty) continue;
        focus = box;
        form.ui().error(kAllFieldsRequired);
        return false;
    }
    return true;
}
