#pragma once

namespace Game {

class Character;

/// A world object that wants to know when an avatar touches it. The avatar finds the nearest
/// implementer on the touched collider's object or its ancestors and tells only that one.
class ICharacterCollidable {
public:
    virtual ~ICharacterCollidable() = default;

    /// A solid contact with the avatar began.
    virtual void OnCollisionEnter(Character& character) = 0;
    /// The avatar entered this trigger.
    virtual void OnTriggerEnter(Character& character) = 0;
    /// The avatar left this trigger.
    virtual void OnTriggerExit(Character& character) = 0;
};

}  // namespace Game
