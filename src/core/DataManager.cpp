/*
 * Reads and writes one integer directly in the shared store; an unset value reads as 0.
 */
#include "core/DataManager.h"

#include "engine/store/Store.h"

int DataManager::TestVar() const {
    return Store::Shared().GetInt("TestVar", 0);
}
void DataManager::TestVar(int value) {
    Store::Shared().SetInt("TestVar", value);
}
