/*
 * Collects scene registrations during static initialisation; the function-local vector is built on
 * first use, whichever file registers first, and run later.
 */
#include "drive/gallery_registry.h"

#include <vector>

namespace drive {

namespace {

std::vector<void (*)()>& Registrations()
{
    static std::vector<void (*)()> registrations;
    return registrations;
}

} // namespace

GalleryRegistration::GalleryRegistration(void (*registerGallery)())
{
    Registrations().push_back(registerGallery);
}

void RegisterGalleries()
{
    for (auto registerGallery : Registrations())
        registerGallery();
}

} // namespace drive
