#include "content/weapons/GunShapes.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace content {

namespace {

using engine::Material;
using glm::vec3;

// Aiming, the cheek rests on the stock this share of its length behind the receiver, so the stock
// stays under the view; on a bullpup the cheek is this far ahead of the butt, on the receiver.
constexpr float kCheekOnStock = 0.4f;
constexpr float kBullpupCheek = 0.12f;
constexpr float kBarrelY = 0.01f;
constexpr float kRailHeight = 0.012f;
constexpr float kConventionalGrip = 0.07f;  // ahead of the receiver's rear
constexpr float kBullpupHoldBack = 0.5f;    // a bullpup is held back by half its grip's lead

/// Where the parts of a long gun meet, along Z and up.
struct Layout {
    float rear, front, top, grip, magazine, foreEnd;
};

Layout LayoutOf(const LongGunLook& g) {
    Layout l{};
    l.rear = -g.receiverLength / 2;
    l.front = g.receiverLength / 2;
    l.top = g.height / 2;
    l.foreEnd = l.front + g.handguardLength;
    const bool bullpup = g.stock == Stock::Bullpup;
    // A bullpup's grip is at the front of its long receiver and its magazine behind the grip.
    l.grip = bullpup ? l.front - 0.07f : l.rear + kConventionalGrip;
    l.magazine = (bullpup ? l.grip - 0.12f : l.front - 0.08f) + g.magazineShift;
    return l;
}

void ForeEnd(GunKit& kit, const LongGunLook& g, const Layout& l) {
    const float mid = (l.front + l.foreEnd) / 2, len = g.handguardLength;
    switch (g.fore) {
        case Fore::Plain:
            kit.Box({0, -0.005f, mid}, {g.width * 1.1f, g.height * 0.8f, len}, g.furniture);
            break;
        case Fore::Rail:
            kit.Box({0, -0.003f, mid}, {g.width * 1.05f, g.height * 0.85f, len}, g.furniture);
            for (const float side : {-1.0f, 1.0f})
                kit.Box({side * g.width * 0.56f, -0.003f, mid}, {0.006f, 0.014f, len * 0.9f}, paint::kBlued);
            kit.Box({0, -g.height * 0.43f - 0.004f, mid}, {0.016f, 0.008f, len * 0.9f}, paint::kBlued);
            break;
        case Fore::Pump:  // ridged, round the magazine tube under the barrel
            kit.Box({0, -0.024f, mid}, {g.width * 0.95f, 0.045f, len}, g.furniture);
            for (int i = 0; i < 3; ++i)
                kit.Box({0, -0.024f, l.front + len * (0.25f + 0.25f * i)}, {g.width * 1.02f, 0.05f, 0.008f},
                        paint::kDarkWood);
            break;
        case Fore::Shroud:  // a vented jacket round the barrel
            kit.Tube({0, kBarrelY, l.front}, len, g.barrelRadius * 2.6f, g.barrel);
            for (int i = 0; i < 3; ++i)
                kit.Box({0, kBarrelY, l.front + len * (0.2f + 0.3f * i)},
                        {g.barrelRadius * 5.4f, 0.008f, 0.02f}, paint::kPolymer);
            break;
        case Fore::Wood:  // a slim fore-stock running under the barrel, with a barrel band
            kit.Box({0, -0.012f, mid}, {g.width * 0.9f, g.height * 0.62f, len}, g.furniture);
            kit.Box({0, -0.004f, l.foreEnd - 0.03f}, {g.width * 0.95f, g.height * 0.72f, 0.012f},
                    paint::kSteel);
            break;
    }
}

/// The muzzle device at the barrel's end; returns where the flash comes out.
float MuzzleDevice(GunKit& kit, const LongGunLook& g) {
    const float end = g.barrelEnd, r = g.barrelRadius;
    switch (g.muzzle) {
        case Muzzle::None:
            return end;
        case Muzzle::FlashHider:
            kit.Tube({0, kBarrelY, end}, 0.045f, r * 1.45f, paint::kPolymer);
            return end + 0.045f;
        case Muzzle::Brake:  // two chambers with the ports between them
            kit.Box({0, kBarrelY, end + 0.015f}, {r * 4.6f, r * 2.6f, 0.03f}, g.barrel);
            kit.Box({0, kBarrelY, end + 0.045f}, {r * 4.6f, r * 2.6f, 0.025f}, g.barrel);
            kit.Tube({0, kBarrelY, end}, 0.06f, r * 0.9f, paint::kPolymer);
            return end + 0.058f;
        case Muzzle::Compensator:  // slotted on top, to hold the muzzle down
            kit.Box({0, kBarrelY + r * 0.3f, end + 0.025f}, {r * 2.4f, r * 2.6f, 0.05f}, g.barrel);
            kit.Box({0, kBarrelY + r * 1.4f, end + 0.025f}, {r * 1.6f, 0.004f, 0.036f}, paint::kPolymer);
            return end + 0.05f;
    }
    return end;
}

void StockOf(GunKit& kit, const LongGunLook& g, const Layout& l) {
    const float len = g.stockLength, h = g.height, back = l.rear - len;
    const Material& p = g.furniture;
    switch (g.stock) {
        case Stock::None:
            kit.Box({0, 0, l.rear - 0.01f}, {g.width * 0.8f, h * 0.8f, 0.02f}, paint::kPolymer);
            break;
        case Stock::Solid:  // a slim wrist swelling into a tall butt
            kit.Box({0, -0.02f, l.rear - len * 0.3f}, {g.width * 0.85f, h * 0.85f, len * 0.62f}, p,
                    {-4, 0, 0});
            kit.Box({0, -0.025f, back + len * 0.3f}, {g.width * 0.9f, h * 1.5f, len * 0.6f}, p, {-4, 0, 0});
            break;
        case Stock::Skeleton:
            kit.Box({0, h * 0.3f, l.rear - len / 2}, {0.02f, 0.018f, len}, p);
            kit.Beam({0, -h * 0.4f, l.rear}, {0, -h * 0.9f, back + 0.02f}, {0.018f, 0.016f}, p);
            kit.Box({0, -h * 0.25f, back + 0.01f}, {g.width * 0.8f, h * 1.5f, 0.02f}, p);
            break;
        case Stock::Wire:  // two rods and a butt plate
            for (const float side : {-1.0f, 1.0f})
                kit.Box({side * g.width * 0.4f, h * 0.15f, l.rear - len / 2}, {0.006f, 0.006f, len}, p);
            kit.Box({0, -h * 0.1f, back + 0.006f}, {g.width * 0.9f, h * 1.3f, 0.012f}, p);
            break;
        case Stock::Tube:  // a buffer tube with the sliding stock on it
            kit.Tube({0, h * 0.05f, back + 0.05f}, len - 0.05f, 0.014f, paint::kPolymer);
            kit.Box({0, -0.008f, back + 0.06f}, {g.width * 0.75f, h * 0.9f, 0.12f}, p, {-8, 0, 0});
            kit.Box({0, -0.02f, back + 0.008f}, {g.width * 0.85f, h * 1.45f, 0.016f}, paint::kPolymer);
            break;
        case Stock::Thumbhole:  // a comb over the hole the hand goes through, closed below
            kit.Box({0, h * 0.25f, l.rear - len / 2}, {g.width * 0.8f, h * 0.45f, len}, p);
            kit.Box({0, -h * 0.95f, back + len * 0.35f}, {g.width * 0.8f, h * 0.5f, len * 0.7f}, p);
            kit.Box({0, -h * 0.3f, back + 0.03f}, {g.width * 0.9f, h * 1.7f, 0.06f}, p);
            break;
        case Stock::Bullpup:  // the receiver is the stock: only the butt pad behind it
            kit.Box({0, -0.005f, l.rear - 0.01f}, {g.width * 1.05f, h * 1.25f, 0.02f}, paint::kPolymer);
            break;
    }
}

/// Where a sight without magnification sits: over the front of the receiver, over the grip on a
/// bullpup. At the hip a sight further back would stand over the action buttons.
float OpticZ(const LongGunLook& g, const Layout& l) {
    return g.stock == Stock::Bullpup ? l.grip : l.front - 0.07f;
}

/// The rail begins a little behind the sight on it: any further back it would loom under the eye.
float RailStart(const LongGunLook& g, const Layout& l) {
    return std::max(l.rear + 0.02f, OpticZ(g, l) - 0.06f);
}

/// The sight line and what stands on it.
float Sights(GunKit& kit, const LongGunLook& g, const Layout& l) {
    const float railTop = l.top + kRailHeight;
    switch (g.sight) {
        case Sight::Iron: {
            const float line = l.top + g.sightRise;
            kit.IronSights(0, line, l.rear + 0.05f, l.foreEnd - 0.01f);
            return line;
        }
        case Sight::Bead: {  // a rib along the barrels with a bead at the muzzle
            const float line = l.top + 0.016f, ribTop = line - 0.006f, barrelTop = kBarrelY + g.barrelRadius;
            kit.Box({0, (ribTop + barrelTop) / 2, (l.front + g.barrelEnd) / 2},
                    {0.01f, ribTop - barrelTop + 0.004f, g.barrelEnd - l.front}, g.barrel);
            kit.Box({0, line - 0.004f, g.barrelEnd - 0.01f}, glm::vec3(0.008f), paint::kBrass);
            return line;
        }
        case Sight::CarryHandle: {
            const float line = l.top + 0.045f;
            const float back = l.rear + 0.12f;
            kit.Box({0, l.top + 0.03f, back + 0.06f}, {0.022f, 0.012f, 0.14f}, g.body);
            for (const float z : {back, back + 0.12f})
                kit.Box({0, l.top + 0.012f, z}, {0.02f, 0.025f, 0.02f}, g.body);
            kit.IronSights(0, line, back, l.foreEnd + 0.01f);
            return line;
        }
        case Sight::RedDot:
            kit.Rail(railTop, RailStart(g, l), l.front, 0.022f);
            kit.RedDot(railTop + 0.03f, OpticZ(g, l), railTop, g.optic);
            return railTop + 0.03f;
        case Sight::Holo:
            kit.Rail(railTop, RailStart(g, l), l.foreEnd - 0.02f, 0.022f);
            kit.Holo(railTop + 0.03f, OpticZ(g, l) + 0.02f, railTop, g.optic);
            return railTop + 0.03f;
        case Sight::Scope: {
            // Low over the receiver, its eyepiece ahead of the cheek, so at the hip it stays small.
            const float axis = railTop + 0.01f + g.scopeRadius;
            const float rear = (g.stock == Stock::Bullpup ? l.grip : l.front) - g.scopeLength * 0.7f;
            kit.Rail(railTop, l.rear + 0.02f, l.front, 0.022f);
            kit.Scope(axis, rear, g.scopeLength, g.scopeRadius, railTop, g.optic);
            return axis;
        }
    }
    return l.top;
}

void Extras(GunKit& kit, const LongGunLook& g, const Layout& l) {
    if (g.gasTube)
        kit.Tube({0, kBarrelY + g.barrelRadius * 2.2f, l.front}, g.handguardLength + 0.04f, 0.007f, g.barrel);
    if (g.boltHandle) {
        kit.Box({g.width / 2 + 0.02f, 0.012f, l.rear + 0.06f}, {0.04f, 0.008f, 0.01f}, paint::kSteel);
        kit.Box({g.width / 2 + 0.042f, 0.008f, l.rear + 0.06f}, vec3(0.014f), paint::kSteel);  // its knob
    }
    if (g.bipod) {  // folded along the fore-end
        for (const float side : {-1.0f, 1.0f})
            kit.Box({side * 0.018f, -g.height * 0.5f - 0.006f, l.foreEnd - 0.02f}, {0.01f, 0.01f, 0.2f},
                    paint::kBlued, {-4, 0, 0});
        kit.Box({0, -g.height * 0.45f, l.foreEnd + 0.07f}, {0.05f, 0.016f, 0.03f}, paint::kBlued);
    }
}

void Hands(GunKit& kit, const LongGunLook& g, const Layout& l) {
    const vec3 gripTop{0, -l.top, l.grip};
    kit.PistolGrip(gripTop, {0.034f, 0.1f, 0.048f}, g.grip);
    kit.GripHand(gripTop - vec3(0, 0.045f, 0.015f));
    const float support = l.front + g.handguardLength * 0.5f;
    if (g.verticalGrip) {
        kit.Box({0, -l.top - 0.045f, support}, {0.026f, 0.07f, 0.03f}, g.grip, {-8, 0, 0});
        kit.FistHand({0, -l.top - 0.05f, support});
    } else {
        kit.SupportHand({0, -l.top * (g.fore == Fore::Pump ? 1.3f : 1.0f), support});
    }
}

/// From the eye at the cheek weld to the receiver's middle; a gun without a stock is pushed out
/// against its sling, its rear sight a hand ahead of the eye.
float AimDepth(const LongGunLook& g, const Layout& l) {
    constexpr float kSlungOut = 0.3f;
    switch (g.stock) {
        case Stock::None:
            return -l.rear + kSlungOut;
        case Stock::Bullpup:
            return -l.rear - kBullpupCheek;
        default:
            return -l.rear + g.stockLength * kCheekOnStock;
    }
}

}  // namespace

GunShape BuildLongGun(GunKit& kit, const LongGunLook& g) {
    const Layout l = LayoutOf(g);
    kit.Box(vec3(0), {g.width, g.height, g.receiverLength}, g.body);
    ForeEnd(kit, g, l);
    std::vector<vec3> muzzles;
    for (int i = 0; i < g.barrels; ++i) {
        const float x = g.barrels == 1 ? 0 : g.barrelSpacing * (0.5f - static_cast<float>(i));
        kit.Tube({x, kBarrelY, l.front}, g.barrelEnd - l.front, g.barrelRadius, g.barrel);
        muzzles.push_back({x, kBarrelY, g.barrelEnd});
    }
    muzzles.front().z = MuzzleDevice(kit, g);
    StockOf(kit, g, l);
    Extras(kit, g, l);
    Hands(kit, g, l);
    GunShape shape{muzzles, Sights(kit, g, l), 0, std::nullopt};
    shape.holdShift = (l.grip - (l.rear + kConventionalGrip)) * kBullpupHoldBack;
    shape.aimDepth = AimDepth(g, l);
    if (g.magazine.y > 0)
        shape.magazine = kit.Magazine(g.feed, {0, -l.top + 0.01f, l.magazine}, g.magazine, g.magazinePaint,
                                      g.magazineTilt);
    return shape;
}

float HandgunSight(const HandgunLook& h) {
    return h.cylinder ? 0.035f : h.slideHeight / 2 + 0.015f + 0.01f;
}

vec3 BuildHandgun(GunKit& kit, const HandgunLook& h) {
    const float x = h.x, sight = HandgunSight(h);
    kit.PistolGrip({x, -0.015f, -0.03f}, {h.width * 0.95f, h.gripLength, 0.045f}, h.grip, h.gripRake);
    vec3 muzzle;
    if (h.cylinder) {
        kit.Box({x, 0.005f, -0.01f}, {0.03f, 0.045f, 0.07f}, h.frame);
        kit.Tube({x, 0.005f, -0.022f}, 0.05f, 0.024f, h.slide);
        kit.Tube({x, 0.02f, 0.02f}, h.barrelLength, 0.009f, h.slide);
        kit.Box({x, 0.014f, 0.02f + h.barrelLength / 2}, {0.012f, 0.01f, h.barrelLength},
                h.slide);                                                           // the lug
        kit.Box({x, 0.03f, -0.05f}, {0.01f, 0.012f, 0.02f}, h.frame, {-30, 0, 0});  // the hammer
        kit.IronSights(x, sight, -0.04f, 0.02f + h.barrelLength - 0.01f);
        muzzle = {x, 0.02f, 0.02f + h.barrelLength};
    } else {
        const float front = -0.05f + h.slideLength;
        kit.Box({x, 0.015f, front - h.slideLength / 2}, {h.width, h.slideHeight, h.slideLength}, h.slide);
        kit.Box({x, -0.012f, front - h.slideLength / 2 - 0.01f},
                {h.width * 0.9f, 0.022f, h.slideLength * 0.8f}, h.frame);
        if (h.exposedBarrel) kit.Tube({x, 0.02f, front - 0.06f}, 0.07f, 0.008f, paint::kSteel);
        if (h.squared)  // the boxy slide's serrations
            for (int i = 0; i < 3; ++i)
                kit.Box({x, 0.016f, -0.035f + 0.01f * i}, {h.width + 0.002f, h.slideHeight * 0.8f, 0.004f},
                        paint::kPolymer);
        kit.Box({x, -0.03f, 0.005f}, {0.006f, 0.012f, 0.03f}, h.frame);  // the trigger guard
        kit.IronSights(x, sight, -0.04f, front - 0.012f);
        muzzle = {x, 0.015f, front + 0.005f};
    }
    kit.GripHand({x, -0.06f, -0.045f}, h.side);
    return muzzle;
}

void BuildRocketShape(engine::GameObject& root) {
    GunKit kit(root, false);
    kit.Tube({0, 0, -0.15f}, 0.22f, 0.02f, paint::kOlive);
    kit.Ball({0, 0, 0.12f}, {0.08f, 0.08f, 0.2f}, paint::kDrab);
    kit.Tube({0, 0, 0.2f}, 0.05f, 0.008f, paint::kSteel);
}

}  // namespace content
