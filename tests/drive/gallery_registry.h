#pragma once

namespace drive {

/// Adds a drive scene's registration to the driver's list at start-up. A gallery's file holds one:
///     const drive::GalleryRegistration registration(RegisterFooGallery);
/// so a new gallery is a file of its own and no list to edit.
struct GalleryRegistration {
    explicit GalleryRegistration(void (*registerGallery)());
};

/// Runs every registration, in the order the files were linked.
void RegisterGalleries();

} // namespace drive
