/*
 * Colours a row of images from a list of done flags and keeps those flags, so that Lit can answer
 * later.
 */
#include "presentation/ProgressStrip.h"

#include "engine/ui/Image.h"

void ProgressStrip::Show(const std::vector<bool>& lit, int current) {
    shown.assign(cells.size(), false);
    for (size_t i = 0; i < cells.size(); ++i) {
        shown[i] = i < lit.size() && lit[i];
        const bool marked = static_cast<int>(i) == current;
        // Done wins over current: a lit cell keeps litColor even when it is the one marked.
        cells[i]->color = shown[i] ? litColor : marked ? currentColor : dimColor;
    }
}

void ProgressStrip::Fill(int count) {
    std::vector<bool> lit(cells.size(), false);
    for (int i = 0; i < count && i < static_cast<int>(lit.size()); ++i)
        lit[i] = true;
    // With 5 cells, a count of 3 lights 0 to 2 and marks 3, while a count of 5 lights all and
    // marks none.
    Show(lit, count);
}

bool ProgressStrip::Lit(int cell) const {
    return cell >= 0 && cell < static_cast<int>(shown.size()) && shown[cell];
}
