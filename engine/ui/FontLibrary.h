#pragma once
// The UI font (DejaVu Sans, regular and bold) through SDL2_ttf: turns a string into white RGBA
// pixels the Text element tints. The font file is found at run time: $VASK_FONT_DIR, the assets'
// fonts folder, then the usual system places (Debian's fonts-dejavu-core, Android's system fonts).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold };
enum class TextAlign { Left, Center, Right };

struct TextRaster {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  ///< white, coverage in alpha
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font file of a style, or empty when none of the places has one.
    static std::string FindFontFile(FontStyle style);
    bool available() const { return ready_; }

    /// Render `utf8` at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines
    /// aligned as asked. Empty raster for empty text or without a font.
    TextRaster Render(std::string_view utf8, FontStyle style, int pixelSize, int wrapWidth, TextAlign align);

private:
    struct CloseFont {
        void operator()(_TTF_Font* f) const;
    };
    struct OpenFont {
        std::unique_ptr<_TTF_Font, CloseFont> font;
        std::uint64_t lastUse = 0;
    };
    _TTF_Font* Get(FontStyle style, int pixelSize);
    void CloseLeastRecentlyUsed();

    bool ready_ = false;
    std::uint64_t uses_ = 0;
    std::map<std::pair<FontStyle, int>, OpenFont> fonts_;
};

}  // namespace engine
