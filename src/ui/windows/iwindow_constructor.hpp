#pragma once
// Fills a newly made window with its data. A constructor class carries the data in fields set by
// its own constructor, lists injected models with VORA_INJECT and gets them before Construct:
//
//   class ResultWindowConstructor : public IWindowConstructor<ResultWindow> {
//   public:
//       explicit ResultWindowConstructor(const GameplayWinData& winData) : winData(winData) {}
//       GameplayWinData winData;
//       LevelPacksModel* levelPacksModel = nullptr;
//       VORA_INJECT(levelPacksModel)
//       void Construct(ResultWindow& window) override { window.SetWinData(winData); ... }
//   };
#include "engine/di/injector.hpp"

namespace vora {

/// Fills a window of class T.
template <class T>
class IWindowConstructor {
public:
    using WindowType = T;
    virtual ~IWindowConstructor() = default;
    virtual void Construct(T& window) = 0;
};

/// Leaves the window as its template made it.
template <class T>
class NullWindowConstructor final : public IWindowConstructor<T> {
public:
    void Construct(T& /*window*/) override {}
};

}  // namespace vora
