#pragma once
// The autoplay's solo levels: once a round of story missions is over (on its way home before team
// deathmatch), one level of the level-based mode, as a finger gets there: PLAY, the SOLO card, the
// furthest open place with a level still to win (or the first place once all are won), and that
// place's next level. A solo level's result screen, won or lost, goes home.
namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AutoplaySolo {
public:
    /// The button this frame's screens ask for; `due` while the round owes a solo level.
    engine::Button* Choice(bool due) const;
    /// Take note of a press; `due` as it stands after the press.
    void Count(const engine::Button& pressed, bool due);

private:
    static engine::Button* ResultChoice();
    static engine::Button* PlaceChoice(const engine::GameObject& panel);
    static engine::Button* LevelChoice(const engine::GameObject& levels);

    bool played_ = false;  ///< this round's level has been started
};
