#pragma once

#include "scene/Callback.hpp"
#include "scene/DecodeAhead.hpp"
#include "scene/TextureAtlas.hpp"

#include <vector>

namespace scene {

/// Loads pictures and atlases from the application directory and hands out their textures by name.
class AssetManager : public Receiver {
public:
    /// Pixels to the stage unit, and mip maps, for what is loaded from now on.
    void setScaleFactor(double factor) { scaleFactor_ = factor; }
    void setUseMipMaps(bool mipMaps) { useMipMaps_ = mipMaps; }

    /// Queues a picture, named after its file unless a name is given, or the ".xml" region list of the picture with
    /// the same name.
    void enqueue(const std::string& file, const std::string& name = {});

    /// Loads the queue in the next step, reporting the share that is done, at last 1. A file that is missing or
    /// damaged throws `FatalError` from that step.
    void loadQueue(Callback<void(double)> onProgress);

    /// Decodes a compiled-in picture at once, without mip maps. A file with the same bytes shares its pixels later.
    TexturePtr loadEmbedded(EmbeddedPicture picture);

    /// Puts the pictures that are being decoded already on the graphics card, waiting for them. Done before anything
    /// is drawn, it frees their pixels before the renderer takes memory of its own for drawing. Loading takes each
    /// page from there when it asks for the same file, or the same compiled-in bytes, with the same mip maps; what is
    /// not taken stays until `forgetDecodedAhead`.
    void uploadDecodedAhead(DecodeAhead pictures);
    void forgetDecodedAhead() { uploadedAhead_.clear(); }

    /// Throws `ArgumentError` for a name that nothing loaded has.
    TexturePtr getTexture(std::string_view name) const;

private:
    struct Request {
        std::string file;
        std::string name;
    };

    void load(std::vector<Request> requests, const Callback<void(double)>& onProgress);
    void loadPicture(const Request& request);
    std::shared_ptr<TexturePage> loadPage(const std::string& file);
    std::shared_ptr<TexturePage> takeUploaded(const DecodeAhead::Source& source, bool mipMaps);
    void loadAtlas(const Request& request);

    double scaleFactor_ = 1;
    bool useMipMaps_ = true;
    std::vector<Request> queue_;
    std::map<std::string, TexturePtr, std::less<>> pictures_;
    std::map<std::string, std::shared_ptr<TexturePage>> pages_;
    std::vector<TextureAtlas> atlases_;
    std::vector<std::pair<EmbeddedPicture, std::weak_ptr<TexturePage>>> embedded_;
    std::vector<std::pair<DecodeAhead::Picture, std::shared_ptr<TexturePage>>> uploadedAhead_;
};

} // namespace scene
