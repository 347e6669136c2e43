// The scene's brightness in the brown of an old photograph.
uniform sampler2D scene;

void main()
{
    vec3 colour = texture2D(scene, gl_TexCoord[0].xy).rgb;
    float brightness = dot(colour, vec3(0.3, 0.59, 0.11));
    gl_FragColor = vec4(brightness * vec3(1.1, 0.9, 0.65), 1.0);
}
