#pragma once

#include <string>

namespace sb {

/// The water in a container that the player carries. The amount lives only in the save, and the container is
/// a different item when it is empty, partly filled and full.
class WaterHolder {
public:
    int CurrentAmount() const;
    void setCurrentAmount(int amount) const;

    /// Pours the other container into this one, as far as it fits.
    void Fill() const;
    void FillToFull() const;
    void Pour() const;
    static void Print();

    const WaterHolder& other() const;
    int capacity() const { return capacity_; }
    /// The item that it is with its present amount.
    std::string item() const;
    bool hasRoomAs(const std::string& item) const { return item == form("Empty") || item == form("Half"); }
    bool hasWaterAs(const std::string& item) const { return item == form("Full") || item == form("Half"); }

protected:
    constexpr WaterHolder(const char* saveName, const char* noun, int capacity)
        : saveName_(saveName), noun_(noun), capacity_(capacity) {}

private:
    std::string form(const char* state) const { return std::string("g2_s10_") + state + noun_; }

    const char* saveName_;
    const char* noun_;
    int capacity_;
};

/// What the sink measures, and the items that the can and the bottle become once they hold it.
inline constexpr int measuredAmount = 300;
inline constexpr const char* measuredCan = "g2_s10_300Can";
inline constexpr const char* measuredBottle = "g2_s10_300Shampoo";

/// The can.
class CanScript final : public WaterHolder {
public:
    static const WaterHolder& Instance();

private:
    constexpr CanScript() : WaterHolder("CanValue", "Can", 500) {}
};

/// The bottle.
class ShampooScript final : public WaterHolder {
public:
    static const WaterHolder& Instance();

private:
    constexpr ShampooScript() : WaterHolder("ShampooValue", "ShampooBottle", 900) {}
};

}  // namespace sb
