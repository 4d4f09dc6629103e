/*
 * Typesets a label's text when it is asked for and caches the results. Measured supplies the
 * letters and their unlimited size; PreferredHeight and Block add one layout each, for the last
 * width and the last box.
 */
#include "engine/ui/label.h"

namespace engine {

Label::Measures& Label::Measured() const {
    if (!measures_ || measures_->text != text || measures_->format != format) {
        Fonts& fonts = Service<Fonts>();
        // The new Measures has no wrapWidth and no box, so the wrapped height and the block are
        // also worked out afresh when next asked for.
        measures_ = Measures{text, format, ReadLetters(text, format, fonts)};
        measures_->naturalSize = Typeset(measures_->letters, format, Vec2(INFINITY), fonts).size;
    }
    return *measures_;
}

float Label::PreferredWidth() const {
    return Measured().naturalSize.x;
}

float Label::PreferredHeight(float width) const {
    Measures& measures = Measured();
    if (!format.wraps) return measures.naturalSize.y;
    if (std::exchange(measures.wrapWidth, width) != width) {
        measures.wrappedHeight = Typeset(measures.letters, format, {width, INFINITY}, Service<Fonts>()).size.y;
    }
    return measures.wrappedHeight;
}

const TextBlock& Label::Block() const {
    Measures& measures = Measured();
    const Vec2 box = WidgetOf(*this).ActualSize();
    if (std::exchange(measures.box, box) != box)
        measures.block = Typeset(measures.letters, format, box, Service<Fonts>());
    return measures.block;
}

}  // namespace engine
