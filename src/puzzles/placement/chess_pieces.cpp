/*
 * Keeps the position as one list, indexed by piece and holding a cell or the tray, and redraws
 * pieces and cells from it after each change. A tap on a piece chooses it, and a tap on a cell
 * then places it or, with none chosen, takes back the one standing there. Pieces and cells are
 * known by their order among their siblings, so reordering them in the scene changes the meaning
 * of the answers.
 */
#include <utility>

#include "core/sound/audio_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace sb {
namespace {

constexpr int inTray = -1;

/// A board holds the cell of each piece. The fourth and the fifth piece are alike.
bool sameBoard(const List<int>& board, List<int> answer) {
    if (board == answer) return true;
    std::swap(answer[3], answer[4]);
    return board == answer;
}

/// Chessmen that go from a tray on to a board, until they stand in one of two positions.
class ChessGameController final : public Component {
public:
    static void describe(Schema<ChessGameController>& schema) {
        schema.ignoresPrerequisites(true);
        schema.savesBoard("");
        using Game = ChessGameController;
        schema.field("grids", &Game::grids);
        schema.field("pieces", &Game::pieces);
        schema.field("click", &Game::click);
        schema.field("piecesOnBoardAnswer", &Game::piecesOnBoardAnswer);
        schema.field("piecesOnBoardAnswer1", &Game::piecesOnBoardAnswer1);
        schema.method("PieceClick", &Game::PieceClick);
        schema.method("BoardClick", &Game::BoardClick);
        schema.method("Check", &Game::Check);
    }

    void check(ContentReport& report) const override {
        const int count = piecesOnBoardAnswer.size();
        report.require(count >= 5 && piecesOnBoardAnswer1.size() == count,
                       "needs two answers of five pieces or more");
        report.require(grids && click && pieces && pieces->childCount() == count,
                       "needs a board, a click and a piece for each entry");
    }

private:
    void onStart() override {
        piecesOnBoard.assign(piecesOnBoardAnswer.size(), inTray);
        selectedTransform = {};
        showPieces();
    }

    // A position of the right size is kept, so hiding and showing the board loses nothing.
    void onEnable() override {
        // The list may be that of another board.
        if (piecesOnBoard.size() != piecesOnBoardAnswer.size())
            piecesOnBoard.assign(piecesOnBoardAnswer.size(), inTray);
        showPieces();
    }

    void showPieces() {
        for (int i = 0; i < piecesOnBoard.size(); ++i) {
            Object& piece = pieces->child(i);
            const int cell = piecesOnBoard[i];
            piece.setActive(cell == inTray);
            piece.child(0).setActive(selectedTransform == piece);
            // The upper bound passes over a cell that this board does not have. An emptied cell
            // keeps its old sprite, and BoardClick makes it transparent.
            if (cell != inTray && cell < grids->childCount()) {
                grids->child(cell).get<Image>()->sprite = piece.child(0).get<Image>()->sprite;
            }
        }
    }

    // A tap on the chosen piece lets go of it.
    void PieceClick(Transform piece) {
        selectedTransform = selectedTransform == piece.object ? Handle<Object>() : piece.object;
        showPieces();
    }

    void BoardClick(Transform tapped) {
        const int cell = tapped.object->siblingIndex();
        const int standing = piecesOnBoard.indexOf(cell);
        const bool placing = static_cast<bool>(selectedTransform);
        // Ignores a chosen piece on a taken cell, and an empty cell with no piece chosen. So two
        // pieces never share a cell, and standing is valid below whenever a piece is taken back.
        if (placing == (standing >= 0)) return;

        if (placing) {
            audioManager::PlaySoundEffect("music/放上棋子的音效");
            // The choice is cleared in the same step, so the redraw below no longer shows the
            // piece as chosen.
            piecesOnBoard[std::exchange(selectedTransform, {})->siblingIndex()] = cell;
        } else {
            piecesOnBoard[standing] = inTray;
        }
        tapped.object->get<Image>()->color.a = placing ? 1 : 0;
        showPieces();
        if (placing) Check();
    }

    void Check() {
        if (!sameBoard(piecesOnBoard, piecesOnBoardAnswer) && !sameBoard(piecesOnBoard, piecesOnBoardAnswer1))
            return;
        click->show();
        input().send(click, Pointer::Click);
    }

    // Shared by all boards and outliving each of them, hence the reset in onStart and the size
    // test in onEnable.
    static inline List<int> piecesOnBoard;
    static inline Handle<Object> selectedTransform;

    Handle<Object> grids;   ///< Its children are the cells.
    Handle<Object> pieces;  ///< Its children are the pieces; the first child of each is its chosen look.
    Handle<Object> click;   ///< Shown and clicked on success.
    List<int> piecesOnBoardAnswer;
    List<int> piecesOnBoardAnswer1;
};

}  // namespace

SB_COMPONENT(ChessGameController);

}  // namespace sb
