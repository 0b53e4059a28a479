# The Java host in a real JVM: a test copy of the library, with a probe to look inside, loaded by a small
# Java program under the JVM's strict JNI checks. Any warning of the checks fails the test.
find_package(Java 17 REQUIRED COMPONENTS Development Runtime)

# The test's surface is Mesa's surfaceless EGL platform: a context without a display or a GPU.
pkg_check_modules(TEST_SURFACE REQUIRED IMPORTED_TARGET egl glesv2 sdl2 SDL2_image)
add_library(banners_jni_probe SHARED ${JNI_HOST_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/jni/Probe.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/jni/Surface.cpp)
target_include_directories(banners_jni_probe PRIVATE ${PROJECT_SOURCE_DIR} ${JNI_INCLUDE_DIRS})
target_link_libraries(banners_jni_probe PRIVATE game engine_gles PkgConfig::TEST_SURFACE)

file(GLOB java_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/jni/com/platform/*.java)
set(java_classes ${CMAKE_CURRENT_BINARY_DIR}/jni-classes)
add_custom_command(
    OUTPUT ${java_classes}/com/platform/JniSession.class
    COMMAND ${Java_JAVAC_EXECUTABLE} -Xlint:all -Werror -d ${java_classes} ${java_sources}
    DEPENDS ${java_sources}
    COMMENT "Compiling the Java host's test classes")
add_custom_target(jni-test-classes ALL DEPENDS ${java_classes}/com/platform/JniSession.class)
add_dependencies(banners_jni_probe jni-test-classes)
if(TARGET pack)
    add_dependencies(banners_jni_probe pack)
endif()

add_test(NAME JavaHost.LogsInPaysTwiceAndLogsOut
    COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -cp ${java_classes} com.platform.JniSession
        $<TARGET_FILE:banners_jni_probe>)
set(jvm_environment SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy)
if(BANNERS_SANITIZE)
    # The JVM itself is not built with the sanitizer, so its runtime must be loaded first; the JVM takes
    # faults on purpose (null checks, safepoints) and keeps what it allocates, which are not ours to judge.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
        OUTPUT_VARIABLE sanitizer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND jvm_environment LD_PRELOAD=${sanitizer_runtime}
        ASAN_OPTIONS=handle_segv=0:detect_leaks=0:abort_on_error=1)
endif()
set_tests_properties(JavaHost.LogsInPaysTwiceAndLogsOut PROPERTIES
    ENVIRONMENT "${jvm_environment}"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|Exception in thread")
