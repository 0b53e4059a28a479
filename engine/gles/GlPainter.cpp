// The painter of an OpenGL ES 2 context that the host made and holds current on the drawing thread. It
// never makes, binds or swaps a context. Pictures and fills are quads in one vertex stream: consecutive
// quads of one texture, blend and clip go out in one draw call. A lost context is followed by a new one in
// which the program and the textures are made again, each texture when it is next drawn.
#include "engine/base/Log.h"
#include "engine/render/Backend.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// The uniform `pixels` is the output's size, and positions are pixels with y down from the top. In
// an output of 800 by 600, the pixel (400, 150) becomes x = 400 / 800 * 2 - 1 = 0 and y = 1 - 150
// / 600 * 2 = 0.5.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 colour;
uniform vec2 pixels;
varying vec2 picked;
varying vec4 tint;
void main() {
    picked = texel;
    tint = colour;
    gl_Position = vec4(position.x / pixels.x * 2.0 - 1.0, 1.0 - position.y / pixels.y * 2.0, 0.0, 1.0);
}
)";

// Texel times tint serves pictures and fills alike: a fill samples the white texture, where the
// product is just the tint.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 picked;
varying vec4 tint;
void main() {
    gl_FragColor = texture2D(picture, picked) * tint;
}
)";

// The attribute locations, shared by `start`, `prepare` and `flush`. `start` must bind them before
// it links, since a binding made later has no effect on a program already linked.
enum Attribute : GLuint { kPosition, kTexel, kColour };

// `flush` describes this layout to the graphics library by offsets and stride, and `addQuad` fills
// it by position, so a change in the order of the fields must be made there too.
struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

constexpr int kBytesPerPixel = 4;
constexpr int kIndicesPerQuad = 6;
/// Quads of one draw call at most: their vertices stay within 16-bit indices.
constexpr size_t kMostQuads = 8192;
// The corners run top left, top right, bottom left, bottom right; the two triangles share the edge
// between corners 1 and 2.
constexpr std::array<GLushort, kIndicesPerQuad> kQuadTriangles{0, 1, 2, 2, 1, 3};
constexpr std::array<uint8_t, kBytesPerPixel> kWhite{kOpaque, kOpaque, kOpaque, kOpaque};

void forget(unsigned name) {
    const GLuint texture = name;
    glDeleteTextures(1, &texture);
}

// Gives 0 when the source does not compile, after logging up to 511 characters of the library's
// message.
GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (done == GL_TRUE)
        return shader;
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    logError("the graphics library refuses a shader: {}", log.data());
    glDeleteShader(shader);
    return 0;
}

class GlPainter : public Painter {
public:
    explicit GlPainter(Canvas::Backend& canvas) : canvas(canvas) {
        // Each batch starts at vertex 0, so one table serves all draw calls and `flush` uses only
        // as much of its beginning as it needs. Quad 3 gets 12, 13, 14, 14, 13, 15; the last quad
        // ends at 8191 * 4 + 3 = 32767.
        for (size_t quad = 0; quad < kMostQuads; ++quad)
            for (GLushort corner : kQuadTriangles)
                indices.push_back(static_cast<GLushort>(quad * kQuadCorners + corner));
    }

    // The context that holds these names must still be current here. Each texture in the link is
    // left with the name 0, so none refers to a deleted one.
    ~GlPainter() override {
        for (Texture::Backend* texture : canvas.link->textures)
            if (texture->glName) {
                forget(texture->glName);
                texture->glName = 0;
            }
        canvas.link->forgetGlTexture = nullptr;
        if (white)
            forget(white);
        if (program)
            glDeleteProgram(program);
    }

    /// Makes the program and the plain texture in the context now current.
    bool start(Size pixels) {
        size = pixels;
        // glGetString gives null when no context is current on this thread, so this is found out
        // before any object is made.
        if (!glGetString(GL_VERSION)) {
            logError("no graphics context is current to draw in");
            return false;
        }
        const GLuint vertex = compiled(GL_VERTEX_SHADER, kVertexShader);
        const GLuint fragment = compiled(GL_FRAGMENT_SHADER, kFragmentShader);
        if (!vertex || !fragment)
            return false;
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glBindAttribLocation(program, kPosition, "position");
        glBindAttribLocation(program, kTexel, "texel");
        glBindAttribLocation(program, kColour, "colour");
        glLinkProgram(program);
        // A shader attached to a program is only marked for deletion and lives on until the
        // program goes, so both handles can be given up here.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            logError("the graphics library cannot link the drawing program");
            return false;
        }
        pixelsUniform = glGetUniformLocation(program, "pixels");
        // Must come before the upload: `upload` refuses whatever exceeds this limit, and with the
        // initial 0 it would refuse even the single white pixel.
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
        white = upload(kWhite.data(), 1, 1, false);
        canvas.link->forgetGlTexture = forget;
        bound = 0;
        return white != 0;
    }

    bool restoreContext(Size pixels) override {
        // Every name belongs to the context that is gone; there is nothing to free.
        for (Texture::Backend* texture : canvas.link->textures)
            texture->glName = 0;
        // Quads still waiting were meant for the lost context. They are dropped before `start`,
        // whose upload would otherwise flush them.
        vertices.clear();
        program = 0;
        white = 0;
        return start(pixels);
    }

    // Without an area this opens a frame: the state is set anew and the count of draw calls
    // restarts, after the flush, so that quads left from before are not counted. With an area, the
    // clip stays set to it afterwards.
    void clear(Color color, const PixelRect* area) override {
        flush();
        if (!area) {
            prepare();
            calls = 0;
        }
        // glClear obeys the scissor test, so the clip set here decides how much is cleared.
        setClip(area);
        glClearColor(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void setClip(const PixelRect* clip) override {
        const PixelRect wanted = clip ? *clip : PixelRect{};
        if (clip == nullptr && !clipped)
            return;
        if (clip && clipped && wanted.x == scissor.x && wanted.y == scissor.y &&
            wanted.width == scissor.width && wanted.height == scissor.height)
            return;
        // Quads gathered so far belong to the old clip and must be drawn before it changes. A clip
        // equal to the current one has already returned, so it does not break the batch.
        flush();
        clipped = clip != nullptr;
        scissor = wanted;
        if (!clipped) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        // The scissor box counts y from the bottom: in an output 600 high, a clip at y = 10 with
        // height 100 starts at 600 - 10 - 100 = 490. The library rejects negative sizes, so they
        // become 0, which lets nothing through.
        glScissor(wanted.x, static_cast<GLint>(size.height) - wanted.y - std::max(0, wanted.height),
                  std::max(0, wanted.width), std::max(0, wanted.height));
    }

    void picture(const Texture& texture, const Rect& source, const PixelQuad& quad, const Rect& bounds,
                 Color tint, Blend blend) override {
        Texture::Backend& shown = texture.backend();
        // The name 0 means that the texture does not exist in this context. It is made here, and
        // the picture is skipped if that fails.
        if (!shown.glName && !remake(shown))
            return;
        use(shown.glName, blend);
        if (shown.aliased != shown.glAliased) {
            const GLint filter = shown.aliased ? GL_NEAREST : GL_LINEAR;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            shown.glAliased = shown.aliased;
        }
        const Size pixels = texture.pixelSize();
        // Texture coordinates run from 0 to 1: a source from 16 to 48 in a picture 64 pixels wide
        // gives u0 = 0.25 and u1 = 0.75.
        float u0 = source.left() / pixels.width, u1 = source.right() / pixels.width;
        float v0 = source.bottom() / pixels.height, v1 = source.top() / pixels.height;
        std::array<Point, kQuadCorners> corners = quad.corners();
        if (quad.upright()) {
            // As the renderer does: upright pictures land on whole pixels.
            const PixelRect target = roundedBounds(bounds);
            const auto left = static_cast<float>(target.x), top = static_cast<float>(target.y);
            const auto right = static_cast<float>(target.x + target.width),
                       bottom = static_cast<float>(target.y + target.height);
            corners = {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}};
            // The rounded rectangle no longer tells which way the quad ran, so a mirrored picture
            // is kept mirrored by swapping its texels instead of its corners.
            if (quad.across.x < 0)
                std::swap(u0, u1);
            if (quad.down.y < 0)
                std::swap(v0, v1);
        }
        addQuad(corners, {u0, u1, v0, v1}, tint);
    }

    // A fill is a quad of the white texture, so it takes the same batch as pictures do, and
    // consecutive fills under one clip share a draw call.
    void fill(const std::array<Point, kQuadCorners>& corners, const Rect& bounds, Color color) override {
        use(white, Blend::Normal);
        // Built only to ask whether the sides are upright. An upright fill is rounded as a picture
        // is, so the two cover the same pixels when their bounds agree; others keep their corners
        // as given.
        const PixelQuad quad{corners[0], corners[1] - corners[0], corners[2] - corners[0]};
        std::array<Point, kQuadCorners> placed = corners;
        if (quad.upright()) {
            const PixelRect target = roundedBounds(bounds);
            const auto left = static_cast<float>(target.x), top = static_cast<float>(target.y);
            const auto right = static_cast<float>(target.x + target.width),
                       bottom = static_cast<float>(target.y + target.height);
            placed = {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}};
        }
        // All four corners sample the centre of the one white pixel.
        constexpr float kMiddle = 0.5f;
        addQuad(placed, {kMiddle, kMiddle, kMiddle, kMiddle}, color);
    }

    // Keeps a copy of the pixels beside the texture, because a lost context takes the uploaded
    // ones with it and `remake` needs a source. Gives null, with an error logged, when the
    // conversion or the upload fails.
    std::unique_ptr<Texture::Backend> textureOf(const std::string& name, SDL_Surface& picture) override {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) {
            logError("cannot make a texture of {}: {}", name, SDL_GetError());
            return nullptr;
        }
        auto made = std::make_unique<Texture::Backend>(nullptr, canvas.link);
        made->keptWidth = rgba->w;
        made->keptHeight = rgba->h;
        const size_t rowBytes = static_cast<size_t>(rgba->w) * kBytesPerPixel;
        made->keptPixels.resize(rowBytes * static_cast<size_t>(rgba->h));
        // The surface may pad its rows to `pitch` bytes while `upload` reads them packed, so only
        // the pixels are copied: 20 bytes of each row for a width of 5.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(made->keptPixels.data() + rowBytes * static_cast<size_t>(y),
                        static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                        rowBytes);
        SDL_FreeSurface(rgba);
        made->glName = upload(made->keptPixels.data(), made->keptWidth, made->keptHeight, false);
        if (!made->glName) {
            logError("cannot make a texture of {}: {}x{} pixels are more than the graphics library takes",
                     name, made->keptWidth, made->keptHeight);
            return nullptr;
        }
        return made;
    }

    void present() override { flush(); }

    Size outputSize() override { return size; }

    std::vector<uint8_t> readPixels(Size wanted) override {
        // Quads still gathering are not in the framebuffer until they are flushed.
        flush();
        const int width = static_cast<int>(wanted.width), height = static_cast<int>(wanted.height);
        const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
        std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // The graphics library counts rows from the bottom.
        std::vector<uint8_t> row(rowBytes);
        // Swaps rows from the outside in: with a height of 5, rows 0 and 4 and rows 1 and 3 change
        // places, and row 2 stays.
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* upper = pixels.data() + rowBytes * static_cast<size_t>(y);
            uint8_t* lower = pixels.data() + rowBytes * static_cast<size_t>(height - 1 - y);
            std::memcpy(row.data(), upper, rowBytes);
            std::memcpy(upper, lower, rowBytes);
            std::memcpy(lower, row.data(), rowBytes);
        }
        return pixels;
    }

    // Quads still gathering count as the one call that they will take: three calls made and a
    // batch waiting give 4.
    size_t drawCalls() const override { return calls + (vertices.empty() ? 0 : 1); }

private:
    struct Texels {
        float u0, u1, v0, v1;
    };

    static float channel(uint8_t value) { return static_cast<float>(value) / kOpaque; }

    /// The context's state for drawing, set again at each frame: the host may have used it between.
    void prepare() {
        glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        glUseProgram(program);
        glUniform2f(pixelsUniform, size.width, size.height);
        // With no buffer bound, the pointers that `flush` passes are read as addresses in memory;
        // with one bound they would be taken for offsets into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(kPosition);
        glEnableVertexAttribArray(kTexel);
        glEnableVertexAttribArray(kColour);
        glActiveTexture(GL_TEXTURE0);
        // Forgets what is remembered of the context, so that the next `use` binds its texture and
        // sets its blend whatever the host left. No quads may be waiting at this point.
        bound = 0;
        blending = -1;
        // Pretends that a clip is set, or `setClip` would return early and leave a scissor test of
        // the host's enabled.
        clipped = true;
        setClip(nullptr);
    }

    /// A texture of RGBA rows from the top; 0 when it cannot be made. Leaves the batch's texture bound.
    GLuint upload(const uint8_t* rgba, int width, int height, bool aliased) {
        // Refused here, before any name is made, so that a caller needs to look only for 0.
        if (width <= 0 || height <= 0 || width > largestTexture || height > largestTexture)
            return 0;
        flush();
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        const GLint filter = aliased ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // OpenGL ES 2 samples a texture whose sides are not powers of two only when it is clamped
        // to its edges and has no mipmap filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        // Keeps `bound` true to the context; otherwise `use` could skip a binding that is needed.
        glBindTexture(GL_TEXTURE_2D, bound);
        return name;
    }

    /// Makes the texture again in this context, from its pack file or its kept pixels.
    bool remake(Texture::Backend& texture) {
        if (!texture.keptPixels.empty()) {
            texture.glName =
                upload(texture.keptPixels.data(), texture.keptWidth, texture.keptHeight, texture.aliased);
        } else if (!texture.reloadFile.empty()) {
            SDL_Surface* decoded = decodePicture(texture.reloadFile, texture.reloadScale);
            SDL_Surface* rgba =
                decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            // The upload takes packed rows only, and OpenGL ES 2 itself has no setting for a row
            // length, so the pitch has to equal the width in bytes.
            if (rgba && rgba->pitch == rgba->w * kBytesPerPixel)
                texture.glName =
                    upload(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, texture.aliased);
            SDL_FreeSurface(rgba);
            SDL_FreeSurface(decoded);
        }
        // The upload has just set this filter, so `picture` need not set it again.
        texture.glAliased = texture.aliased;
        if (!texture.glName)
            logError("cannot make a texture again{}",
                     texture.reloadFile.empty() ? "" : " of " + texture.reloadFile);
        return texture.glName != 0;
    }

    /// Starts a new batch when the texture or the blend differs from the one gathering.
    void use(GLuint texture, Blend blend) {
        const int wantedBlend = blend == Blend::Additive ? 1 : 0;
        if (texture == bound && wantedBlend == blending)
            return;
        // Waiting quads are drawn with whatever texture and blend are current, so they must go out
        // before either changes.
        flush();
        if (texture != bound) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
        }
        if (wantedBlend != blending) {
            blending = wantedBlend;
            // Additive adds the source, scaled by its alpha, and leaves the target's alpha alone.
            // At half alpha, 200 over 100 gives 100 + 100 = 200; the normal blend gives 100 + 50 =
            // 150.
            if (blend == Blend::Additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }

    void addQuad(const std::array<Point, kQuadCorners>& corners, Texels texels, Color tint) {
        // A full batch holds 8192 * 4 = 32768 vertices; one more quad would need indices that the
        // table lacks.
        if (vertices.size() >= kMostQuads * kQuadCorners)
            flush();
        const std::array<Point, kQuadCorners> uv{Point{texels.u0, texels.v0}, Point{texels.u1, texels.v0},
                                                 Point{texels.u0, texels.v1}, Point{texels.u1, texels.v1}};
        for (size_t corner = 0; corner < kQuadCorners; ++corner)
            vertices.push_back({corners[corner].x, corners[corner].y, uv[corner].x, uv[corner].y, tint.r,
                                tint.g, tint.b, tint.a});
    }

    // Draws the batch with the state now set, so whatever changes the texture, blend or clip calls
    // this first. An empty batch costs no call.
    void flush() {
        if (vertices.empty())
            return;
        const auto* first = reinterpret_cast<const uint8_t*>(vertices.data());
        // Set at each flush because the vector may have moved its storage as it grew.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + offsetof(Vertex, x));
        glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + offsetof(Vertex, u));
        glVertexAttribPointer(kColour, kBytesPerPixel, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              first + offsetof(Vertex, r));
        const auto quads = vertices.size() / kQuadCorners;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       indices.data());
        ++calls;
        // The library reads the vertices from this memory during the draw call, so they are
        // cleared only after it; the capacity remains for the next batch.
        vertices.clear();
    }

    Canvas::Backend& canvas;
    Size size;
    GLuint program = 0;
    GLint pixelsUniform = -1;
    GLint largestTexture = 0;
    GLuint white = 0;
    GLuint bound = 0;
    // 0 for normal, 1 for additive; -1 when unknown, which matches neither and makes `use` set the
    // blend.
    int blending = -1;
    bool clipped = false;
    PixelRect scissor;
    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
    size_t calls = 0;
};

} // namespace

std::unique_ptr<Canvas> Canvas::forGraphicsContext(Size pixels) {
    auto backend = std::make_unique<Backend>();
    // At least one pixel each way, since the vertex shader divides by this size.
    backend->pixels = {std::max(1.0f, pixels.width), std::max(1.0f, pixels.height)};
    // The painter keeps a reference to the backend, so it is declared second: if `start` fails, it
    // is destroyed first, while the backend still exists. Moving the owning pointer later does not
    // move the backend itself.
    auto painter = std::make_unique<GlPainter>(*backend);
    if (!painter->start(backend->pixels))
        return nullptr;
    backend->painter = std::move(painter);
    return std::make_unique<Canvas>(std::move(backend));
}

} // namespace engine
