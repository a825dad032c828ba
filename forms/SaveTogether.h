// forms/SaveTogether.h - several writes to personal.dbm saved in one transaction.
//
// A settings write normally reaches the file at once, one transaction per
// key. A window that stores many keys and rows in one step (the object
// choice, the orbs) runs its writes here instead: the posts of Sets are held
// while `writes` runs, then Sets and the given tables of the same file are
// applied and committed together.
#pragma once

#include "platform/db/Dataset.h"

#include <functional>
#include <initializer_list>

namespace caelivo {

// Runs `writes`, then saves the pending changes of Sets and of `tables` in
// one transaction. When the file refuses them nothing of them is kept in the
// file: the tables already written are reloaded from the file, the ones not
// reached keep their changes pending, and ChangeNotSaved is raised after the
// user has been told (phrase 1610 and the cause).
void SaveTogether(const std::function<void()>& writes, std::initializer_list<db::Dataset*> tables = {});

}  // namespace caelivo
