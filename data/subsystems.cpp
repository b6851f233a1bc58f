/*
 * Holds the program's windows, offered interfaces and menu commands; registerSubsystemLogic fills
 * it once, and all() gives read access. Every add refuses a key already held with std::logic_error
 * before storing, so the first registration stays. Lookups give nullptr for unknown keys.
 */
#include "subsystems.h"

#include <stdexcept>

// A function-local static: it is built on the first call. If registration throws, the exception
// reaches that caller, and the next call tries again.
const Subsystems& Subsystems::all() {
    static const Subsystems registered = [] {
        Subsystems s;
        registerSubsystemLogic(s);
        return s;
    }();
    return registered;
}

void Subsystems::addWindow(Window w) {
    if (windows_.count(w.className))
        throw std::logic_error("window registered twice: " + w.className.toStdString());
    // Order 0 means on demand and may be shared; any other order belongs to one window only.
    if (w.startupOrder != 0)
        for (const auto& [name, other] : windows_)
            if (other.startupOrder == w.startupOrder)
                throw std::logic_error("start-up place " + std::to_string(w.startupOrder) + " taken by " +
                                       name.toStdString() + " and " + w.className.toStdString());
    // The key is copied before `w` is moved into the map.
    const QString name = w.className;
    windows_.emplace(name, std::move(w));
}

void Subsystems::addService(std::type_index type, std::function<void*(Forms&)> reach) {
    if (services_.count(type)) throw std::logic_error(std::string("interface offered twice: ") + type.name());
    services_.emplace(type, std::move(reach));
}

// The stored function reaches the object through `forms`; callers cast the void* back to the type
// they asked for.
void* Subsystems::service(std::type_index type, Forms& forms) const {
    auto it = services_.find(type);
    return it == services_.end() ? nullptr : it->second(forms);
}

void Subsystems::menu(const QString& menu, const QString& item, Command run) {
    if (!menu_.emplace(std::make_pair(menu, item), std::move(run)).second)
        throw std::logic_error("menu row registered twice: " + (menu + QLatin1Char('/') + item).toStdString());
}

const Subsystems::Command* Subsystems::menuCommand(const QString& menu, const QString& item) const {
    auto it = menu_.find(std::make_pair(menu, item));
    return it == menu_.end() ? nullptr : &it->second;
}

QStringList Subsystems::menuRows() const {
    QStringList out;
    for (const auto& [row, command] : menu_) out << row.first + QLatin1Char('/') + row.second;
    return out;
}

const Subsystems::Window* Subsystems::find(const QString& className) const {
    auto it = windows_.find(className);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<Subsystems::Window> Subsystems::startupWindows() const {
    std::map<int, Window> ordered;
    for (const auto& [name, w] : windows_)
        if (w.startupOrder != 0) ordered.emplace(w.startupOrder, w);
    std::vector<Window> out;
    for (const auto& [order, w] : ordered) out.push_back(w);
    return out;
}
