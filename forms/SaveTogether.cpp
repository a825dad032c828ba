// forms/SaveTogether.cpp - several writes to personal.dbm saved in one transaction.
#include "forms/SaveTogether.h"

#include "core/CoreTables.h"
#include "core/DroppedChanges.h"
#include "core/NotSaved.h"
#include "forms/MessageBox.h"
#include "platform/db/Connection.h"

#include <utility>
#include <vector>

namespace caelivo {
namespace {

// Holds the after-post rule of Sets for the lifetime of the guard.
class HeldPostRule {
public:
    explicit HeldPostRule(db::Dataset& sets) : sets_(sets), rule_(std::exchange(sets.afterPost, nullptr)) {}
    ~HeldPostRule() { sets_.afterPost = std::move(rule_); }
    HeldPostRule(const HeldPostRule&) = delete;
    HeldPostRule& operator=(const HeldPostRule&) = delete;

private:
    db::Dataset& sets_;
    db::DatasetEvent rule_;
};

// The user is told (phrase 1610 and the cause) and the writer stops.
[[noreturn]] void reportNotSaved(const DbError& cause)
{
    ShowInformation(NotSavedText(cause));
    throw ChangeNotSaved(cause.message());
}

}  // namespace

void SaveTogether(const std::function<void()>& writes, std::initializer_list<db::Dataset*> tables)
{
    db::Dataset* sets = CoreTables.TableNastav;
    if (!sets || !sets->isOpen() || !sets->connection())
        throw DbError(QStringLiteral("The settings cannot be saved: table Sets of personal.dbm is not open."));
    {
        const HeldPostRule held(*sets);
        writes();
    }

    std::vector<db::Dataset*> all{sets};
    for (db::Dataset* t : tables)
        if (t && t->isOpen() && t != sets) all.push_back(t);
    db::Connection& file = *sets->connection();
    try {
        file.begin();
    } catch (const DbError& e) {
        reportNotSaved(e);
    }
    std::vector<db::Dataset*> written;
    std::vector<db::DroppedChange> dropped;
    try {
        for (db::Dataset* t : all) {
            if (!t->hasPendingUpdates()) continue;
            for (db::DroppedChange& d : t->applyUpdates()) dropped.push_back(std::move(d));
            written.push_back(t);
        }
        file.commit();
    } catch (const DbError& e) {
        try {
            file.rollback();
        } catch (const DbError&) {
            // The write's own error is the one to report.
        }
        // What those tables hold in memory never reached the file.
        for (db::Dataset* t : written) t->refresh();
        reportNotSaved(e);
    }
    for (const db::DroppedChange& d : dropped) ShowInformation(DroppedChangeText(d));
}

}  // namespace caelivo
