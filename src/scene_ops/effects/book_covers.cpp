#include "engine/ui/book.h"

namespace sb {
namespace {

/// Makes a book's first papers turn at once, as stiff covers do not curl. A button calls it before it flips.
class PdBookPage final : public Component {
public:
    static void describe(Schema<PdBookPage>& schema) {
        schema.child(".", &PdBookPage::book);
        schema.child(".", &PdBookPage::flipper);
        schema.method("BookClickR", &PdBookPage::BookClickR);
        schema.method("BookClickL", &PdBookPage::BookClickL);
    }

private:
    void BookClickR() { setInstant(book->currentPaper() == 0); }
    void BookClickL() { setInstant(book->currentPaper() == 1 || book->currentPaper() == 2); }
    void setInstant(bool instant) { flipper->flipTime = instant ? 0 : 0.5f; }

    Handle<Book> book;
    Handle<PageFlipper> flipper;
};

}  // namespace

SB_COMPONENT(PdBookPage);

}  // namespace sb
