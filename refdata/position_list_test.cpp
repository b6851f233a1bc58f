// Positions: the card's statements and its required fields.
#include <gtest/gtest.h>

#include "position_card.h"
#include "position_list.h"
#include "test_rows.h"

namespace {

// save opens the position card from the list, as a new position when id is 0, handing saveCard the
// card's department set.
class PositionTest : public RefDataTest {
protected:
    TForm26& list = forms.get<TForm26>();
    void save(qint64 id, const std::function<void(TForm27&)>& fill) {
        saveCard<TForm27>(list, id, fill, [](const TForm27& c) { return std::vector<const DataSet*>{&c.departments}; });
    }
};

TEST_F(PositionTest, SaveSendsTheInsertOrUpdate) {
    save(0, [&](TForm27& card) {
        EXPECT_EQ(card.Tag, 1);
        // The padding and single quotes check the trimming and the doubling of quotes in the
        // description.
        card.name = "  Шлифовщик ";
        card.description = " Зачистка 'после' резки ";
        card.department = cutting;
    });
    // A change opens in mode 0, filled from the stored row of painter.
    save(painter, [&](TForm27& card) {
        EXPECT_EQ(card.Tag, 0);
        EXPECT_EQ(card.name, "Маляр");
        EXPECT_EQ(card.description, "Покраска изделий");
        EXPECT_EQ(card.department, paintShop);
        card.department = rawStore;
    });
    EXPECT_EQ(sent(), (QStringList{
                          QString("insert into hrms_staffpos.staffpos(s_caption, s_description, id_department)VALUES('Шлифовщик' ,'Зачистка ''после'' резки', %1)").arg(cutting),
                          QString("UPDATE hrms_staffpos.staffpos SET s_caption='Маляр', s_description='Покраска изделий', id_department=%1 where id=%2").arg(rawStore).arg(painter),
                      }));
    // The inner join drops any position without a department; the result shows Маляр moved under
    // Склад сырья and the new Шлифовщик under Участок резки.
    EXPECT_EQ(scalar("select string_agg(s_caption || '/' || s_dep, ', ' order by s_caption) from hrms_staffpos.staffpos s "
                     "join (select id, s_caption s_dep from cmn_department.department) d on d.id = s.id_department"),
              "Кладовщик/Склад сырья, Маляр/Склад сырья, Шлифовщик/Участок резки");
    EXPECT_TRUE(closed);
    // The card's afterSave reread `staffpos`, so the new row can be found.
    EXPECT_TRUE(dm.staffpos.locate("s_caption", "Шлифовщик")) << "the list is read again";
    EXPECT_EQ(dm.staffpos.asInt("id_department"), cutting);
}

// Without a department a position would vanish from the list, which joins it.
TEST_F(PositionTest, NameAndDepartmentAreRequired) {
    struct Case {
        QString name;
        qint64 department;
    };
    // The first case is a blank name with a department, the second a name with no department.
    const Case cases[] = {{" ", paintShop}, {"Сварщик", 0}};
    for (const Case& c : cases) {
        save(0, [&](TForm27& card) {
            ui.expectError("Все поля должны быть заполнены!");
            card.name = c.name;
            card.department = c.department;
        });
        EXPECT_FALSE(closed);
    }
    // Neither refused card sent anything.
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
