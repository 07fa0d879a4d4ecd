/*
 * Finds a font file, opens one SDL_ttf face per style and pixel size, and rasterises text into
 * tightly packed RGBA pixels. Render is the way in: it asks Get for a face, which comes from the
 * cache or is opened from the file FindFontFile picks. A use counter shared by all entries decides
 * which face is closed when the cache is full. Without SDL_ttf or a font, Render returns an empty
 * raster instead of failing.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string> FontDirectories() {
    // The order is the priority, so the environment variable overrides the game's own fonts; the
    // relative entry depends on the working directory.
    std::vector<std::string> dirs;
    if (const char* env = std::getenv("VASK_FONT_DIR")) dirs.emplace_back(env);
    if (Engine::HasCurrent() && !Application::assetsPath().empty())
        dirs.push_back(Application::assetsPath() + "/fonts");  // the game ships its own
    if (const char* assets = std::getenv("VASK_ASSETS")) dirs.push_back(std::string(assets) + "/fonts");
    dirs.insert(dirs.end(), {"assets/fonts", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                             "/system/fonts"});
    return dirs;
}

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Every pixel size is a face of its own with its own glyph cache, and a title that grows on screen
// asks for a new size each frame: only the sizes in use stay open.
constexpr std::size_t kMostOpenFonts = 12;

}  // namespace

void FontLibrary::CloseFont::operator()(_TTF_Font* f) const {
    TTF_CloseFont(f);
}

std::string FontLibrary::FindFontFile(FontStyle style) {
    const bool bold = style == FontStyle::Bold;
    // DejaVu first; Android ships Roboto.
    const char* names[] = {bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf",
                           bold ? "Roboto-Bold.ttf" : "Roboto-Regular.ttf"};
    // Directories form the outer loop, so a Roboto in an earlier directory wins over a DejaVu in a
    // later one.
    for (const std::string& dir : FontDirectories())
        for (const char* name : names) {
            // With an error code, exists reports an unreadable place as absent instead of
            // throwing.
            std::error_code ec;
            const auto path = std::filesystem::path(dir) / name;
            if (std::filesystem::exists(path, ec)) return path.string();
        }
    return {};
}

FontLibrary::FontLibrary() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::ErrorF("UI: SDL_ttf failed to start (", TTF_GetError(), "); text is not drawn");
}

FontLibrary::~FontLibrary() {
    // Faces must be closed while SDL_ttf is still running, so the cache is emptied before
    // TTF_Quit.
    fonts_.clear();
    if (ready_) TTF_Quit();
}

_TTF_Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    auto key = std::make_pair(style, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font.get();
    }
    // Evicting before the insert holds the cache to twelve entries. The evicted face is freed, so
    // a pointer from an earlier Get must not be kept.
    if (fonts_.size() >= kMostOpenFonts) CloseLeastRecentlyUsed();
    const std::string file = FindFontFile(style);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && fonts_.empty())
        Log::Error("UI: no DejaVu Sans font found (install fonts-dejavu-core); text is not drawn");
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored too, as a null font, so asking for the same size again neither
    // searches the disk nor logs.
    OpenFont& opened = fonts_[key];
    opened = {std::unique_ptr<TTF_Font, CloseFont>(font), ++uses_};
    return font;
}

void FontLibrary::CloseLeastRecentlyUsed() {
    // The cache must not be empty here, since erasing end() is undefined; Get calls this only when
    // it is full.
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    fonts_.erase(oldest);
}

TextRaster FontLibrary::Render(std::string_view utf8, FontStyle style, int pixelSize, int wrapWidth,
                               TextAlign align) {
    TTF_Font* font = ready_ && !utf8.empty() && pixelSize > 0 ? Get(style, pixelSize) : nullptr;
    if (!font) return {};
    // Alignment is a setting of the cached face, so it is set on each call and not left over from
    // the last one.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                       static_cast<Uint32>(std::max(0, wrapWidth))));
    if (!rendered) return {};
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    TextRaster out{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded to a longer pitch, so rows are copied one by one: a width of
        // 3 takes 12 bytes from each.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, out.rgba.begin() + std::size_t(y) * rgba->w * 4);
    }
    return out;
}

}  // namespace engine
