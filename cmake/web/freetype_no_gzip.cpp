// FreeType's gzip entry points for a FreeType whose gzip module is left out of the browser build
// (cmake/web/VoraWeb.cmake): gzip-compressed fonts (old X11 bitmap fonts, never the game's) are
// then not supported, as in a FreeType built without zlib. The signatures are FreeType's
// (FT_Error, FT_Stream, FT_Memory, FT_Byte*, FT_ULong*), as WebAssembly calls check them.
extern "C" {

int FT_Stream_OpenGzip(void* /*stream*/, void* /*source*/) {
    return 0x07;  // FT_Err_Unimplemented_Feature
}

int FT_Gzip_Uncompress(void* /*memory*/, unsigned char* /*output*/, unsigned long* /*outputLength*/,
                       const unsigned char* /*input*/, unsigned long /*inputLength*/) {
    return 0x07;  // FT_Err_Unimplemented_Feature
}
}
