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

# Port 9 of the loopback: nothing listens there in the tests' own network.
add_test(NAME JavaHost.ReachesTheServerItNames
    COMMAND ${Java_JAVA_EXECUTABLE} -Xcheck:jni -cp ${java_classes} com.platform.ServerChoice
        $<TARGET_FILE:banners_jni_probe> 127.0.0.1:9)
set_tests_properties(JavaHost.ReachesTheServerItNames PROPERTIES
    ENVIRONMENT "${jvm_environment}"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|Exception in thread")

# The windowless tool plays the same states first; the Java host's frames are compared with its pictures.
set(play_folder ${CMAKE_CURRENT_BINARY_DIR}/jni-play)
add_test(NAME JavaHost.ToolPicturesOfThePlay
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
        sh -c "rm -rf data frames *.png && $<TARGET_FILE:drive> --data data --seed 7 < ${CMAKE_CURRENT_SOURCE_DIR}/jni/play.drive > answers.txt"
    WORKING_DIRECTORY ${play_folder}/tool)
file(MAKE_DIRECTORY ${play_folder}/tool ${play_folder}/host)
set_tests_properties(JavaHost.ToolPicturesOfThePlay PROPERTIES FIXTURES_SETUP jni_play_pictures)
add_test(NAME JavaHost.PlaysByTouchesOnItsOwnContext
    COMMAND sh -c "rm -rf files frames && ${Java_JAVA_EXECUTABLE} -Xcheck:jni -cp ${java_classes} com.platform.PlaySession $<TARGET_FILE:banners_jni_probe> ${play_folder}/tool ${play_folder}/host/files frames"
    WORKING_DIRECTORY ${play_folder}/host)
set_tests_properties(JavaHost.PlaysByTouchesOnItsOwnContext PROPERTIES
    FIXTURES_REQUIRED jni_play_pictures
    ENVIRONMENT "${jvm_environment}"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|Exception in thread")

# Two runs on one files folder, each in a JVM of its own: what the first leaves, the second finds.
set(restart_folder ${CMAKE_CURRENT_BINARY_DIR}/jni-restart)
file(MAKE_DIRECTORY ${restart_folder})
set(restart_run ${Java_JAVA_EXECUTABLE} -Xcheck:jni -cp ${java_classes} com.platform.RestartSession
    $<TARGET_FILE:banners_jni_probe>)
add_test(NAME JavaHost.FirstRunLeavesItsSettingsAndAccount
    COMMAND sh -c "rm -rf files notes.properties && \"$@\"" run ${restart_run} first
        ${restart_folder}/files ${restart_folder}/notes.properties
    WORKING_DIRECTORY ${restart_folder})
add_test(NAME JavaHost.SecondRunFindsThemAfterTheRestart
    COMMAND ${restart_run} second ${restart_folder}/files ${restart_folder}/notes.properties
    WORKING_DIRECTORY ${restart_folder})
set_tests_properties(JavaHost.FirstRunLeavesItsSettingsAndAccount JavaHost.SecondRunFindsThemAfterTheRestart
    PROPERTIES
    ENVIRONMENT "${jvm_environment}"
    FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR|Exception in thread"
    RESOURCE_LOCK jni_restart_files)
set_tests_properties(JavaHost.FirstRunLeavesItsSettingsAndAccount PROPERTIES FIXTURES_SETUP jni_first_run)
set_tests_properties(JavaHost.SecondRunFindsThemAfterTheRestart PROPERTIES FIXTURES_REQUIRED jni_first_run)
