// Flying cells: creation, the timed flight and its two drawings.
#include "puzzle/board/flying_tiles.h"

#include "core/frame.h"
#include "platform/clock.h"
#include "platform/video.h"
#include "puzzle/board/atile.h"
#include "puzzle/board/tile.h"

namespace sorvanta {

// Every flight in play lives in this list: _updateFlyingTiles and _drawFlyingTiles walk it each
// frame, and destroy takes a flight out of it.
TEffectList<TFlyingTile> flyingTiles;

namespace {

// Fills a flight and puts it in flyingTiles. The fields beginning with d hold the end values,
// which the _update methods pass to between as the far end.
std::shared_ptr<TFlyingTile> makeFlight(float x1, float y1, float x2, float y2, float mx, float my, float stScale,
                                        float endScale, float stAlpha, float endAlpha, float stRot, float endRot,
                                        int lifeTime, int delay) {
  auto f = std::make_shared<TFlyingTile>();
  f->x1 = x1;
  f->y1 = y1;
  f->x2 = x2;
  f->y2 = y2;
  f->mx = mx;
  f->my = my;
  f->stScale = stScale;
  f->dScale = endScale;
  f->stAlpha = stAlpha;
  f->dAlpha = endAlpha;
  f->stRot = stRot;
  f->dRot = endRot;
  f->lifeTime = lifeTime;
  // The flight waits delay milliseconds: update and draw do nothing before startTime.
  f->startTime = msAfter(Millisecs2(), delay);
  flyingTiles.push_back(f);
  return f;
}

// Sets the video state for the next drawAsFlying. Colour goes back to white and blending to alpha
// blending, so the state of earlier draws does not carry over.
void setPose(float scale, float alpha, float rot) {
  SetScale(scale, scale);
  SetAlpha(alpha);
  SetRotation(rot);
  SetColor(255, 255, 255);
  SetBlend(ALPHABLEND);
}

}  // namespace

// Links both ways. The flight holds the tile through _tile, read with lock(), and the tile keeps
// the flight in _flyingTile. destroy clears the tile's side only while it still points to this
// flight.
std::shared_ptr<TFlyingTile> createFlyingTile(const std::shared_ptr<TTile>& tile, float x1, float y1, float x2,
                                              float y2, float mx, float my, float stScale, float endScale,
                                              float stAlpha, float endAlpha, float stRot, float endRot,
                                              int lifeTime, int delay) {
  auto f = makeFlight(x1, y1, x2, y2, mx, my, stScale, endScale, stAlpha, endAlpha, stRot, endRot, lifeTime, delay);
  f->_tile = tile;
  if (tile) tile->_flyingTile = f;
  return f;
}

// The same for a Picross cell, stored in _aTile.
std::shared_ptr<TFlyingTile> CreateFlyingATile(const std::shared_ptr<TATile>& tile, float x1, float y1, float x2,
                                               float y2, float mx, float my, float stScale, float endScale,
                                               float stAlpha, float endAlpha, float stRot, float endRot,
                                               int lifeTime, int delay) {
  auto f = makeFlight(x1, y1, x2, y2, mx, my, stScale, endScale, stAlpha, endAlpha, stRot, endRot, lifeTime, delay);
  f->_aTile = tile;
  if (tile) tile->_flyingTile = f;
  return f;
}

// Only until the start time: a Picross cell waiting on its delay is drawn at its start place and
// in its start pose. A Fill tile draws nothing then.
void TFlyingTile::_drawNormal() {
  if (msSince(Millisecs2(), startTime) > 0) return;
  auto cell = _aTile.lock();
  if (!cell) return;
  setPose(stScale, stAlpha, stRot);
  cell->drawAsFlying(x1, y1);
}

// From the start time on, draws the current pose. A Picross cell is used when both links are set.
void TFlyingTile::draw() {
  if (msSince(Millisecs2(), startTime) < 0) return;
  setPose(scale, alpha, rot);
  if (auto cell = _aTile.lock()) cell->drawAsFlying(x, y);
  else if (auto fill = _tile.lock()) fill->drawAsFlying(x, y);
}

// per is the share of lifeTime gone since the first update after the start. For example, lifeTime
// 400 with 100 ms gone gives 0.25.
void TFlyingTile::_updatePer() {
  // A life of 0 or less is over at once: no division by zero, no progress
  // that is not a number and so never reaches its end.
  per = lifeTime > 0 ? static_cast<float>(msSince(Millisecs2(), time)) / static_cast<float>(lifeTime) : 1.0f;
  // The negated test also sends a NaN to 1.
  if (!(per < 1.0f)) per = 1.0f;
  if (per < 0.0f) per = 0.0f;
  // The first update at 1 only sets bylo, and the next one destroys the flight, so the end pose is
  // drawn for a frame.
  if (per == 1.0f) {
    if (bylo == 1) destroy();
    bylo = 1;
  }
}

void TFlyingTile::_updateAlpha() { alpha = between(stAlpha, dAlpha, per); }

void TFlyingTile::_updateScale() { scale = between(stScale, dScale, per); }

void TFlyingTile::_updateRotation() { rot = between(stRot, dRot, per); }

// A curve from (x1, y1) to (x2, y2) with (mx, my) as its middle point.
void TFlyingTile::_updatePosition() {
  x = curvePoint(x1, mx, x2, per);
  y = curvePoint(y1, my, y2, per);
}

// started stamps time on the first update past startTime, so progress counts from that update and
// not from startTime itself.
void TFlyingTile::update() {
  const int now = Millisecs2();
  if (msSince(now, startTime) < 0) return;
  if (started == 0) time = now;
  started = 1;
  _updatePer();
  _updateAlpha();
  _updateScale();
  _updateRotation();
  _updatePosition();
}

// A tile that a newer flight has taken over keeps its link, and noRemove other than 0 keeps any
// link.
void TFlyingTile::destroy() {
  auto fill = _tile.lock();
  if (noRemove == 0 && fill && fill->_flyingTile.get() == this) fill->_flyingTile.reset();
  removeEffect(flyingTiles, this);
}

void _updateFlyingTiles() {
  forEachEffect(flyingTiles, [](TFlyingTile& f) { f.update(); });
}

// Two passes: all waiting Picross cells are drawn first, then all moving flights, so the moving
// ones land on top.
void _drawFlyingTiles() {
  forEachEffect(flyingTiles, [](TFlyingTile& f) { f._drawNormal(); });
  forEachEffect(flyingTiles, [](TFlyingTile& f) { f.draw(); });
}

}  // namespace sorvanta
