/*
 * Passes a level button's choice on to the run-wide ModuleHandler. The four module setters go
 * through Select, which writes all four levels at once, so an earlier choice cannot linger beside
 * the new one.
 */
#include "core/ModuleManager.h"

#include "core/ModuleHandler.h"

void ModuleManager::Select(int reading, int matching, int writing, int memory) {
    ModuleHandler::ReadingLevel(reading);
    ModuleHandler::BonusRoundMatchMakingLevel(matching);
    ModuleHandler::WritingLevel(writing);
    ModuleHandler::BonusRoundMemoryLevel(memory);
}

void ModuleManager::ReadingModuleSetter(int module) {
    Select(module, 0, 0, 0);
}
void ModuleManager::BonusModuleMatchMakingSetter(int module) {
    Select(0, module, 0, 0);
}
void ModuleManager::WritintingModuleSetter(int module) {
    Select(0, 0, module, 0);
}
void ModuleManager::BonusModuleMemorySetter(int module) {
    Select(0, 0, 0, module);
}

void ModuleManager::TrainSceneSpot(int trainBoxValue) {
    // The spot falls by 320 per box: box 0 gives 0, box 3 gives -960.
    ModuleHandler::TrainSceneSpot(static_cast<float>(trainBoxValue * -320));
}
