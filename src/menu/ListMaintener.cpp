/*
 * Pops the history last in, first out, checking for emptiness before touching the vector.
 */
#include "menu/ListMaintener.h"

GameObject* ListMaintener::OnClickBackButton() {
    if (panelList.empty()) return nullptr;
    GameObject* last = panelList.back();
    panelList.pop_back();
    return last;
}
