// Contact sheets of the game's pictures, drawn through the engine's own
// picture loading (SDL_image's SVG rasterizer), so they show what the game
// shows: one sheet per folder of assets/art, and the two avatars put together
// from their parts as assets/art/avatars/parts.json places them.
//
//   contact_sheet [output folder]        (default /tmp/art-sheets)
//
// Built against the engine (target `contact_sheet`);
// tools/contact-sheet/make-sheets.sh builds and runs it.
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetFolder.h"
#include "engine/render/Assets.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

#include "AvatarLayout.h"
#include "Sheet.h"

using sheet::Sheet;

namespace fs = std::filesystem;

namespace {

using sheet::ink;

bool IsPlaceholder(const Texture& texture) {
    return texture.Name().rfind("missing ", 0) == 0;
}

// Every SVG of one folder in a grid, each shrunk to fit its cell (never
// enlarged), its size and file name under it.
bool FolderSheet(const std::string& folder, const std::vector<std::string>& files,
                 const std::string& out) {
    const bool wide = folder == "backgrounds";
    const int cellW = wide ? 660 : 300, cellH = wide ? 372 : 300, label = 40, gap = 16;
    const int columns = wide ? 2 : 6;
    const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
    Sheet sheet(columns * (cellW + gap) + gap, rows * (cellH + label + gap) + gap);
    bool ok = true;
    for (size_t i = 0; i < files.size(); ++i) {
        const float x = gap + static_cast<float>(i % columns) * (cellW + gap);
        const float y = gap + static_cast<float>(i / columns) * (cellH + label + gap);
        sheet.Checker(x, y, cellW, cellH);
        const auto natural = Assets::LoadTexture(files[i]);
        std::string caption = fs::path(files[i]).filename().string();
        if (IsPlaceholder(*natural)) {
            ok = false;
            sheet.Fill(x, y, cellW, cellH, Color(1, 0, 1));
            caption += "  FAILED";
        } else {
            const float scale = std::min({1.0f, static_cast<float>(cellW) / natural->Width(),
                                          static_cast<float>(cellH) / natural->Height()});
            const auto shown = Assets::LoadTexture(files[i], scale);
            sheet.Picture(*shown, x + (cellW - shown->Width()) / 2.0f,
                          y + (cellH - shown->Height()) / 2.0f);
            caption +=
                "  " + std::to_string(natural->Width()) + "x" + std::to_string(natural->Height());
        }
        sheet.Label(caption, x, y + cellH + 4);
    }
    return sheet.Save(out) && ok;
}

// Boy and girl side by side, plain, with a belt and the medal, and once more
// with each joint marked; a line marks the ground under each.
bool AvatarSheet(const std::string& out) {
    std::ifstream file(AssetFolder::Path("art/avatars/parts.json"));
    const nlohmann::json parts = nlohmann::json::parse(file);
    struct Figure {
        std::string gender, costume;
        bool medal, joints;
    };
    const std::vector<Figure> figures{
        {"boy", "default", false, false}, {"boy", "green", true, false},
        {"boy", "blackg", true, true},    {"girl", "default", false, false},
        {"girl", "orange", true, false},  {"girl", "blackg", true, true}};
    const int cellW = 400, cellH = 540, gap = 16;
    Sheet sheet(3 * (cellW + gap) + gap, 2 * (cellH + 40 + gap) + gap);
    bool ok = true;
    for (size_t i = 0; i < figures.size(); ++i) {
        const Figure& figure = figures[i];
        const float x = gap + static_cast<float>(i % 3) * (cellW + gap);
        const float y = gap + static_cast<float>(i / 3) * (cellH + 40 + gap);
        sheet.Checker(x, y, cellW, cellH);
        const Vector2 root{x + cellW / 2.0f, y + cellH - 30};
        sheet.Fill(x, root.y, cellW, 2, Color(0.2f, 0.6f, 0.3f));
        const auto placed = PlaceAvatarParts(parts["genders"][figure.gender]);
        for (const std::string name : parts["drawOrder"]) {
            if (name == "medal" && !figure.medal) continue;
            std::string picture = placed.at(name).picture;
            if (name == "torso")
                picture = "art/avatars/" + figure.gender + "/torso_" + figure.costume + ".svg";
            const auto texture = Assets::LoadTexture(picture);
            ok = ok && !IsPlaceholder(*texture);
            const Vector2 at = root + placed.at(name).TopLeft();
            sheet.Picture(*texture, at.x, at.y);
        }
        if (figure.joints)
            for (const auto& [name, part] : placed) {
                const Vector2 at = root + part.joint;
                sheet.Fill(at.x - 4, at.y - 4, 8, 8, Color(1, 0.1f, 0.3f));
                sheet.Fill(at.x - 2, at.y - 2, 4, 4, Color(1, 1, 1));
            }
        sheet.Label(figure.gender + ", " + figure.costume + (figure.medal ? ", medal" : "") +
                        (figure.joints ? ", joints" : ""),
                    x, y + cellH + 4);
    }
    return sheet.Save(out) && ok;
}

} // namespace

// Draws every sheet into `out`; 0 when all were drawn.
int DrawSheets(const fs::path& out) {
    fs::create_directories(out);
    const fs::path art = AssetFolder::Path("art");
    std::map<std::string, std::vector<std::string>> folders;
    for (const auto& entry : fs::recursive_directory_iterator(art))
        if (entry.path().extension() == ".svg")
            folders[fs::relative(entry.path().parent_path(), art).string()].push_back(
                fs::relative(entry.path(), AssetFolder::Path("")).string());
    bool ok = true;
    for (auto& [folder, files] : folders) {
        std::sort(files.begin(), files.end());
        std::string name = folder == "." ? "art" : folder;
        std::replace(name.begin(), name.end(), '/', '-');
        const bool drawn = FolderSheet(folder, files, (out / (name + ".png")).string());
        std::cout << name << ".png: " << files.size() << " pictures" << (drawn ? "" : ", FAILED")
                  << "\n";
        ok = ok && drawn;
    }
    const bool avatars = AvatarSheet((out / "avatars-assembled.png").string());
    std::cout << "avatars-assembled.png" << (avatars ? "" : ", FAILED") << "\n";
    return ok && avatars ? 0 : 1;
}

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? argv[1] : "/tmp/art-sheets";
    // A folder that cannot be made or read ends the run with one line.
    try {
        return DrawSheets(out);
    } catch (const std::exception& e) {
        std::cerr << "contact_sheet: " << e.what() << "\n";
        return 1;
    }
}
