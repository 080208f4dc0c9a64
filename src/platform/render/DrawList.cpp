#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tallgrass::Engine {
namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Whole pixels around a float box, one more on each side for filtering and rounding.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
    return {left, top, right - left, bottom - top};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Few large rectangles replay faster than many small ones that overlap: merge while a
// merge costs little more area than the two apart, and keep at most a handful.
void Coalesce(std::vector<SDL_Rect>& rects) {
    constexpr std::size_t MaxRects = 12;
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const SDL_Rect u = Union(rects[i], rects[j]);
                if (Area(u) <= Area(rects[i]) + Area(rects[j])) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    while (rects.size() > MaxRects) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestGrowth = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
            }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

// Hundreds of changes at once (a panel opening over the busy farm) would cost the
// pairwise merging above far more than it saves: pool them first into horizontal bands
// of the target, one rectangle a band.
void PoolIntoBands(std::vector<SDL_Rect>& rects, const SDL_Rect& target) {
    constexpr int Bands = 8;
    SDL_Rect pooled[Bands];
    bool used[Bands] = {};
    const int bandHeight = std::max(1, (target.h + Bands - 1) / Bands);
    for (const SDL_Rect& r : rects) {
        const int band = std::clamp((r.y + r.h / 2 - target.y) / bandHeight, 0, Bands - 1);
        pooled[band] = used[band] ? Union(pooled[band], r) : r;
        used[band] = true;
    }
    rects.clear();
    for (int band = 0; band < Bands; ++band)
        if (used[band]) rects.push_back(pooled[band]);
}

}  // namespace

void DrawList::Reset(SDL_Rect targetRect) {
    target = targetRect;
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::Push(DrawCommand command) {
    command.clip = Intersect(command.clip, target);
    command.bounds = Intersect(command.bounds, command.clip);
    if (Empty(command.bounds)) return false;
    commands.push_back(command);
    return true;
}

bool DrawList::AddFill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend, const SDL_Rect& clip) {
    if (Empty(rect) || (color.a == 0 && blend == SDL_BLENDMODE_BLEND)) return false;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.blend = blend;
    command.color = color;
    command.fill = rect;
    command.clip = clip;
    command.bounds = rect;
    return Push(command);
}

bool DrawList::AddGeometry(SDL_Texture* texture, std::uint64_t serial, const SDL_Vertex* vs, int vertexCount,
                           const int* is, int indexCount, const SDL_Rect& clip) {
    if (vertexCount < 3 || indexCount < 3) return false;
    float x0 = vs[0].position.x, y0 = vs[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vs[i].position.x), x1 = std::max(x1, vs[i].position.x);
        y0 = std::min(y0, vs[i].position.y), y1 = std::max(y1, vs[i].position.y);
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Geometry;
    command.texture = texture;
    command.textureSerial = serial;
    command.firstVertex = static_cast<std::uint32_t>(vertices.size());
    command.vertexCount = static_cast<std::uint32_t>(vertexCount);
    command.firstIndex = static_cast<std::uint32_t>(indices.size());
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    command.clip = clip;
    command.bounds = Around(x0, y0, x1, y1);
    if (!Push(command)) return false;
    vertices.insert(vertices.end(), vs, vs + vertexCount);
    indices.insert(indices.end(), is, is + indexCount);
    return true;
}

bool DrawList::AddCopy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect* source, const SDL_FRect& dst,
                       SDL_Color tint, double angle, const SDL_Rect& clip, SDL_RendererFlip flip) {
    if (!texture || dst.w <= 0 || dst.h <= 0 || tint.a == 0) return false;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Copy;
    command.texture = texture;
    command.textureSerial = serial;
    command.hasSource = source != nullptr;
    if (source) command.source = *source;
    command.target = dst;
    command.color = tint;
    command.angle = angle;
    command.flip = flip;
    command.clip = clip;
    if (angle == 0) {
        command.bounds = Around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    } else {
        // Turned about its centre: the circle through its corners holds it.
        const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
        const float half = std::sqrt(dst.w * dst.w + dst.h * dst.h) / 2;
        command.bounds = Around(cx - half, cy - half, cx + half, cy + half);
    }
    return Push(command);
}

bool DrawList::Same(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
    if (ca.kind != cb.kind || ca.blend != cb.blend || !SameColor(ca.color, cb.color) ||
        ca.textureSerial != cb.textureSerial || !SameRect(ca.clip, cb.clip) || !SameRect(ca.bounds, cb.bounds))
        return false;
    switch (ca.kind) {
        case DrawCommand::Kind::Fill: return SameRect(ca.fill, cb.fill);
        case DrawCommand::Kind::Copy:
            return ca.hasSource == cb.hasSource && (!ca.hasSource || SameRect(ca.source, cb.source)) &&
                   ca.target.x == cb.target.x && ca.target.y == cb.target.y && ca.target.w == cb.target.w &&
                   ca.target.h == cb.target.h && ca.angle == cb.angle && ca.flip == cb.flip;
        case DrawCommand::Kind::Geometry:
            return ca.vertexCount == cb.vertexCount && ca.indexCount == cb.indexCount &&
                   std::memcmp(&a.vertices[ca.firstVertex], &b.vertices[cb.firstVertex],
                               sizeof(SDL_Vertex) * ca.vertexCount) == 0 &&
                   std::memcmp(&a.indices[ca.firstIndex], &b.indices[cb.firstIndex], sizeof(int) * ca.indexCount) == 0;
    }
    return false;
}

void DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect& area) const {
    for (const DrawCommand& c : commands) {
        const SDL_Rect touched = Intersect(c.bounds, area);
        if (Empty(touched)) continue;
        const SDL_Rect clip = Intersect(c.clip, area);
        SDL_RenderSetClipRect(renderer, &clip);
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(renderer, &c.fill);
                break;
            case DrawCommand::Kind::Geometry:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                if (c.texture) {
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
                }
                SDL_RenderGeometry(renderer, c.texture, &vertices[c.firstVertex], static_cast<int>(c.vertexCount),
                                   &indices[c.firstIndex], static_cast<int>(c.indexCount));
                break;
            case DrawCommand::Kind::Copy:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
                if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(renderer, c.texture, c.hasSource ? &c.source : nullptr, &c.target);
                else
                    SDL_RenderCopyExF(renderer, c.texture, c.hasSource ? &c.source : nullptr, &c.target, c.angle,
                                      nullptr, c.flip);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void DamageBetween(const DrawList& drawn, const DrawList& next, std::vector<SDL_Rect>& out) {
    out.clear();
    if (!SameRect(drawn.TargetRect(), next.TargetRect())) {
        out.push_back(next.TargetRect());
        return;
    }
    const auto& a = drawn.Commands();
    const auto& b = next.Commands();
    auto add = [&out](const SDL_Rect& r) {
        // Most changes repeat the last rectangle or sit inside it (a text and its outline).
        if (!out.empty() && SameRect(Intersect(out.back(), r), r)) return;
        out.push_back(r);
    };
    if (a.size() == b.size()) {
        // An animation changes values, not the number of calls: compare call by call.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!DrawList::Same(drawn, a[i], next, b[i])) add(a[i].bounds), add(b[i].bounds);
    } else {
        // Calls came or went: what lies between the equal start and the equal end changed.
        std::size_t front = 0;
        while (front < a.size() && front < b.size() && DrawList::Same(drawn, a[front], next, b[front])) ++front;
        std::size_t back = 0;
        while (back < a.size() - front && back < b.size() - front &&
               DrawList::Same(drawn, a[a.size() - 1 - back], next, b[b.size() - 1 - back]))
            ++back;
        for (std::size_t i = front; i < a.size() - back; ++i) add(a[i].bounds);
        for (std::size_t i = front; i < b.size() - back; ++i) add(b[i].bounds);
    }
    constexpr std::size_t MaxLooseRects = 64;
    if (out.size() > MaxLooseRects) PoolIntoBands(out, next.TargetRect());
    Coalesce(out);
}

}  // namespace Tallgrass::Engine
