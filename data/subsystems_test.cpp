#include "data/subsystems.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/datamodule.h"
#include "data/form.h"
#include "scripted_ui.h"

namespace {

class ProbeA : public Form {
    QOR_FORM(ProbeA)
public:
    explicit ProbeA(Forms& f) : Form(f, QStringLiteral("A")) {}
};
class ProbeB : public Form {
    QOR_FORM(ProbeB)
public:
    explicit ProbeB(Forms& f) : Form(f, QStringLiteral("B")) {}
};
struct Offered {
    virtual ~Offered() = default;
};
class ProbeC : public Form, public Offered {
    QOR_FORM(ProbeC)
public:
    explicit ProbeC(Forms& f) : Form(f, QStringLiteral("C")) {}
};

// Two folders registering the same thing would fight over it unnoticed: the second registration is
// refused at once, and what came first stays.
TEST(Subsystems, SecondRegistrationOfTheSameThingIsRefused) {
    const std::vector<std::pair<const char*, std::function<void(Subsystems&)>>> twice = {
        {"window", [](Subsystems& s) { s.window<ProbeA>(); }},
        {"start-up place", [](Subsystems& s) { s.window<ProbeB>(10); }},
        {"menu row", [](Subsystems& s) { s.menu(QStringLiteral("М"), QStringLiteral("П"), [](Forms&) {}); }},
        {"interface", [](Subsystems& s) { s.provide<Offered, ProbeC>(); }},
    };
    for (const auto& [what, again] : twice) {
        SCOPED_TRACE(what);
        Subsystems s;
        s.window<ProbeA>(10);
        s.menu(QStringLiteral("М"), QStringLiteral("П"), [](Forms&) {});
        s.provide<Offered, ProbeC>();
        EXPECT_THROW(again(s), std::logic_error);
        EXPECT_EQ(s.find(QStringLiteral("ProbeA"))->startupOrder, 10);
        EXPECT_EQ(s.find(QStringLiteral("ProbeB")), nullptr);
        EXPECT_EQ(s.menuRows(), QStringList{QStringLiteral("М/П")});
    }
}

TEST(Subsystems, StartupWindowsComeInTheirOrderAndOnDemandOnesNot) {
    Subsystems s;
    s.window<ProbeB>(20);
    s.window<ProbeC>();
    s.window<ProbeA>(10);
    QStringList names;
    for (const Subsystems::Window& w : s.startupWindows()) names << w.className;
    EXPECT_EQ(names, (QStringList{"ProbeA", "ProbeB"}));
}

// An interface is handed out as the window that offers it (made on first use), whatever the
// window's other bases; one nobody offers is nullptr.
TEST(Subsystems, OfferedInterfaceIsTheWindowThatOffersIt) {
    Subsystems s;
    s.provide<Offered, ProbeC>();
    TDataModule6 dm;
    ScriptedUi ui;
    Forms forms(dm, ui);
    EXPECT_FALSE(forms.has<ProbeC>());
    Offered* offered = s.offered<Offered>(forms);
    ASSERT_TRUE(forms.has<ProbeC>());
    EXPECT_EQ(offered, static_cast<Offered*>(&forms.get<ProbeC>()));
    EXPECT_EQ(s.offered<Subsystems>(forms), nullptr);
}

}  // namespace
