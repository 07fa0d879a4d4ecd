/*
 * Sends named messages to objects in a small tree and checks which handlers run, in what order and
 * with what argument. Components publish their handlers in a table that pairs a name with a
 * method, and a subclass table is consulted ahead of its base's. Handlers append a line to a
 * shared list, so one comparison covers both the order of the walk and the values passed.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"

using engine::GameObject;
using engine::MessageArg;
using vask::test::TestEngine;

namespace {

// `log` must be set before a message arrives, since the handlers use it unchecked. Each line
// starts with the object's name, which shows the path a message took.
class Receiver : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    void Damage(float amount) { log->push_back(gameObject().name + ":Damage " + std::to_string(int(amount))); }
    void Die() { log->push_back(gameObject().name + ":Die"); }
    void Named(const std::string& who) { log->push_back(gameObject().name + ":Named " + who); }
    void Count(int n) { log->push_back(gameObject().name + ":Count " + std::to_string(n)); }
    void Target(GameObject* o) { log->push_back(gameObject().name + ":Target " + (o ? o->name : "null")); }
    VASK_MESSAGES(engine::Component, engine::Msg("Damage", &Receiver::Damage), engine::Msg("Die", &Receiver::Die),
                  engine::Msg("Named", &Receiver::Named), engine::Msg("Count", &Receiver::Count),
                  engine::Msg("Target", &Receiver::Target))
};

/// A subclass inherits its base's handlers and may add or replace some.
class Boss : public Receiver {
public:
    // Not an override: the table below ties the name "Die" to this method, which replaces the
    // base's entry. Names it does not list, such as "Damage", still reach Receiver's handlers.
    void Die2() { log->push_back(gameObject().name + ":BossDie"); }
    VASK_MESSAGES(Receiver, engine::Msg("Die", &Boss::Die2))
};

// The receivers keep the address of `log`, so a Tree must stay where it was built. It creates game
// objects and therefore needs a live engine first.
struct Tree {
    std::vector<std::string> log;
    GameObject* root;
    GameObject* mid;
    GameObject* leaf;
    Tree() {
        root = &GameObject::Create("root");
        mid = &GameObject::Create("mid", &root->transform());
        leaf = &GameObject::Create("leaf", &mid->transform());
        for (GameObject* o : {root, mid, leaf}) o->AddComponent<Receiver>().log = &log;
    }
};

}  // namespace

TEST(Messages, SendUpwardsAndBroadcastWalkTheTree) {
    TestEngine t;
    Tree tree;
    // Going up starts with the sender itself and ends at the root; broadcasting visits a parent
    // before its children; SendMessage stays on one object.
    tree.leaf->SendMessageUpwards("Damage", 25.0f);
    EXPECT_EQ(tree.log, (std::vector<std::string>{"leaf:Damage 25", "mid:Damage 25", "root:Damage 25"}));
    tree.log.clear();
    tree.root->BroadcastMessage("Die");
    EXPECT_EQ(tree.log, (std::vector<std::string>{"root:Die", "mid:Die", "leaf:Die"}));
    tree.log.clear();
    tree.mid->SendMessage("Count", 3);
    EXPECT_EQ(tree.log, (std::vector<std::string>{"mid:Count 3"}));
}

TEST(Messages, EveryArgumentKindArrives) {
    TestEngine t;
    Tree tree;
    tree.leaf->SendMessage("Named", std::string("Soldier"));
    tree.leaf->SendMessage("Target", tree.root);
    tree.leaf->SendMessage("Damage", 7);  // an int is taken where a float is wanted
    EXPECT_EQ(tree.log, (std::vector<std::string>{"leaf:Named Soldier", "leaf:Target root", "leaf:Damage 7"}));
}

TEST(Messages, ReceiverIsOptionalAndWrongArgumentsAreReported) {
    TestEngine t;
    Tree tree;
    // By default a message nobody handles is ignored; only RequireReceiver turns that into an
    // error.
    tree.leaf->SendMessage("NoSuchMessage", 1.0f);
    EXPECT_EQ(t.log().CountErrors(), 0);
    tree.leaf->SendMessage("NoSuchMessage", {}, engine::SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(t.log().ContainsError("has no receiver"));
    // A float does not convert to a string, so the handler is not called and the tree's log stays
    // empty.
    tree.leaf->SendMessage("Named", 5.0f);
    EXPECT_TRUE(t.log().ContainsError("wrong argument type"));
    EXPECT_TRUE(tree.log.empty());
}

TEST(Messages, InactiveObjectsDoNotReceive) {
    TestEngine t;
    Tree tree;
    // The leaf is still active itself, but its inactive parent keeps the broadcast from it too.
    tree.mid->SetActive(false);
    tree.root->BroadcastMessage("Die");
    EXPECT_EQ(tree.log, (std::vector<std::string>{"root:Die"}));
}

TEST(Messages, SubclassTablesExtendTheBase) {
    TestEngine t;
    std::vector<std::string> log;
    auto& o = GameObject::Create("boss");
    o.AddComponent<Boss>().log = &log;
    o.SendMessage("Die");
    o.SendMessage("Damage", 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"boss:BossDie", "boss:Damage 1"}));
}

namespace {
class SelfDestroyer : public engine::Component {
public:
    // DestroyNow does not wait for the end of the frame, so this component is gone when the call
    // returns and nothing here may touch it afterwards.
    void Damage(float) { engine::World::Current().DestroyNow(gameObject()); }
    VASK_MESSAGES(engine::Component, engine::Msg("Damage", &SelfDestroyer::Damage))
};
}  // namespace

TEST(Messages, AReceiverDestroyedMidSendStopsTheWalkSafely) {
    TestEngine t;
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<SelfDestroyer>();
    // The first handler destroys the object while this second component is still waiting its turn,
    // so the walk has to notice and stop.
    child.AddComponent<SelfDestroyer>();
    parent.BroadcastMessage("Damage", 1.0f);
    EXPECT_EQ(parent.transform().childCount(), 0);
}
