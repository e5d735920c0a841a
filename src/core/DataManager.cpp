/*
 * Keeps one integer in the application's preferences, reading 0 until a value is stored.
 */
#include "core/DataManager.h"

#include "engine/run/Application.h"
#include "engine/store/Store.h"

int DataManager::TestVar() const {
    return Application::Prefs().GetInt("TestVar", 0);
}
void DataManager::TestVar(int value) {
    Application::Prefs().SetInt("TestVar", value);
}
